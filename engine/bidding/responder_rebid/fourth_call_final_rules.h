// The last rules of the fourth call's main rules, which then make the call: partner's bid of
// the opponents' suit and the first major-fit rules, the fourth suit and notrump rebids, agreed
// suits and two-over-one continuations, natural rebids and competition, the stop test, the
// closing rules and the default ending.
#pragma once

#include "engine/core/types.h"

// Takes the main rules' decision by value (decided, the strain to bid) with the facts the main
// rules read at entry (our side's game-forcing byte, the opponents' last-bid strain, our
// highest suit named, our slam-ask state), tries its own rules while nothing is decided, and
// makes the call: a bid, a pass, a double, or no call at all when the opponents' two-level
// opening leaves the call to others or a slam ask is starting.
void fourthCallFinalRules(Flag decided, char gameForcing, char theirStrain, char highSuit,
                          char askState, char strainToBid);
