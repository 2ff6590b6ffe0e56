// The side's second call after a suit opening settled as a suit bid: the longest suit, or the
// side suit of a two-suiter, with a jump on 16 or more points.
#pragma once

#include "engine/core/types.h"

// Always decides: `decided` set, `strain` the chosen letter (the longest suit, 't' when two
// suits are longest) and newBidLevel the level ('1' the cheapest legal bid); over their 2NT
// when vulnerable after partner's pass, keepContractMark is set as well so that the bid is
// refused.
void longSuitBidWithJump(Flag& decided, char& strain);
