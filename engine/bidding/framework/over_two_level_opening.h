// The first call over the opponents' two-level opening (a weak or strong two, a strong 2C, a
// Benjamin 2D) before our side has bid: an overcall or a jump in the long suit, game, the
// unusual notrump, a Michaels cue bid of their 2D, notrump, a take-out double, or a
// lead-directing double of their artificial bid.
#pragma once

#include "engine/core/types.h"

// decided := 0 and strain := 'b' at entry; a decision sets the strain (newBidLevel where a
// level is named) and decided, and marks our seat. Doubles are recorded here.
Flag firstCallOverTwoBidRules(Flag& decided, char& strain);
