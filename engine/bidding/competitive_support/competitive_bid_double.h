// The penalty double of the opponents' competitive bid over our side's bidding.
#pragma once

#include "engine/core/types.h"

// Doubles the opponents' last bid when our trumps and tricks beat it, when their game stands
// against our values, or after our redouble with length in our other major. decided := 1 and
// the double is recorded (without the closing bookkeeping, which the caller does) when it
// doubles; never doubles our own side's bid.
void doubleTheirCompetitiveBid(Flag& decided);
