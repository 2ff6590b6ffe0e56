// The opener's side at its third call after an opponent's Michaels cue bid: the weak escape,
// minor raises with their slam asks and cue bids, notrump with their suits stopped, the
// inverted-minor continuations, long suits, the answer to partner's 2NT and the limit raise.
#pragma once

#include "engine/core/types.h"

// Hand back the strain (and newBidLevel where named) with decided, or the pass flag.
void rebidOverTheirMichaelsRulesA(Flag& decided, Flag& pass, char& strain);
void rebidOverTheirMichaelsRulesB(Flag& decided, Flag& pass, char& strain);
