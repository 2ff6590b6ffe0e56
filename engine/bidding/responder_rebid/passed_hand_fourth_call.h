// The passed-hand rules of a side's fourth call: run by the driver in place of the main rules
// when the acting seat and both opponents have passed, so that partner opened behind our pass.
// They settle the rebids that only a passed hand makes (game in partner's major, jumps in a
// long suit, notrump over partner's jump shift, slam tries and cue bids in partner's minor).
#pragma once

#include "engine/core/types.h"

// `decided`: a marker some rules set; `passWanted`: the seat should pass; `passedHandMade`:
// cleared at entry, set when the call was made elsewhere; `strain`: the strain of the call,
// made by the driver at the level newBidLevel holds.
void passedHandFourthCallRules(Flag& decided, Flag& passWanted, Flag& passedHandMade, char& strain);
