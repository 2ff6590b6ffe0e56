// The responder's raise of partner's minor: the preemptive jump and the 1NT responses of
// inverted minors, 1NT with their suit stopped, and the single or jump raise.
#pragma once

#include "engine/core/types.h"

// Chooses only; the caller makes the call. When a call is chosen: `decided` and `raiseMade`
// set, `strain` the strain letter and newBidLevel the level ('1' the cheapest legal bid). When
// the hand has no fit and no notrump response the three are left as they were. Leaves curSuit
// on partner's suit.
void minorRaiseRules(Flag& decided, Flag& raiseMade, char& strain);
