// How to play a suit in which the partnership has winners: hold up, cash from the top,
// unblock, cross to partner or switch to a better suit. The suit is curSuit on entry.
#pragma once

#include "engine/core/types.h"

// The cashing-play rule: on a decision the plan suit is remembered and the decided flag set;
// a seat void in the suit with no rule firing leaves the flag as it was.
void chooseCashingPlay(Flag& decided);
