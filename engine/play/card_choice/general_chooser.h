// The general card chooser: the suit and the card for the seat to play (curSeat, dummy's seat
// when dummy plays) once a play tree's own rules have not decided. It always ends decided,
// with a legal card at the cursor.
#pragma once

#include "engine/core/types.h"

// decided is the caller's decided flag (called only while it is clear); afterwards it is 1 and
// the cursor (curSuit, curCardIndex of curSeat) names the card to play.
void chooseCardToPlayInSuit(Flag& decided);
