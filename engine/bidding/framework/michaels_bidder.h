// The Michaels cue-bidder's next call once partner has answered, passed, or the opponents have
// doubled: step answers to partner's 2NT, the rescue of a doubled cue bid, raises, slam tries,
// game or slam bids, a cue bid of their suit, a penalty double or a pass.
#pragma once

#include "engine/core/types.h"

// Hands back the strain (and newBidLevel where a level is named) with decided, or the pass
// flag; the ace ask, doubles and redoubles act here. The caller makes the call.
void michaelsContinuationRules(Flag& decided, Flag& pass, char& strain);
