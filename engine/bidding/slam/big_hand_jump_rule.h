// The very strong hand over the opponents' three-level bid: a direct slam or game, a cue bid,
// four notrump for the minors, notrump, a simple bid in the long suit, or a take-out double.
#pragma once

#include "engine/core/types.h"

// Chooses the acting seat's action over their last (three-level) bid and makes no call.
// A bid sets `decided`, newBidLevel and `strain` (level '1' meaning the cheapest legal level);
// a double sets doubleMark and auctionFlagD and leaves `decided` clear; otherwise nothing
// changes and the caller goes on.
void bigHandJumpRule(Flag& decided, char& strain);
