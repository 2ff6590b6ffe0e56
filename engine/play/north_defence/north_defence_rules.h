// The lead of a defender of a suit contract from the second trick on: North's, East's or
// West's lead (and South's on a hint), the seat on lead being curSeat and the acting seat.
#pragma once

#include "engine/core/types.h"

// Chooses the lead into chosenSuit and chosenCardIndex (1 the seat's top card of the suit, its
// count of the suit the lowest) and sets the decided flag; with the flag clear the caller makes
// its own choice. Plans and memos for later tricks are left in the record. Returns the flag.
bool northDefenceRules(Flag& decided);

// The opponents' saved suit is not trumps and the seat, dummy and the tricks played hold nine of
// its cards between them.
bool theirSavedSuitNineSeen();
