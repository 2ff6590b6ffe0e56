// The card that tells partner something: attitude, count or suit preference, with the moves
// reversed signals ("myRevSignF") skip or take the other way. The suit is curSuit, the seat
// curSeat.
#pragma once

#include "engine/core/types.h"

// Sets curCardIndex within curSuit and may set the decided flag.
void chooseSignalCard(Flag& decided);
// A suit-preference card in curSuit for the suit the seat wants led; clears the decided flag
// first and sets it when a card is chosen.
void signalSuitPreference(Flag& decided);
