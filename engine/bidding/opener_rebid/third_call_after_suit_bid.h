// A side's third call when its first bid was a suit: the driver that values the hand, reads the
// auction once, runs the rule blocks in order and makes the chosen call.
#pragma once

#include "engine/bidding/opener_rebid/third_call_context.h"

// Chooses and records the acting seat's third call after a suit start.
void bidThirdCallAfterSuitBid();

// The driver's preamble: values the acting seat's hand and reads the auction into the working
// values every rule block reads.
void loadThirdCallWorkingValues(ThirdCallContext& ctx);
