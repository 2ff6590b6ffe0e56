// The computer's fourth call for a side whose first bid was a suit: responder's rebid (or
// opener's third bid) when the side has made three calls other than passes.
#pragma once

#include "engine/bidding/responder_rebid/fourth_call_context.h"

// Chooses and makes the acting seat's call on the game record.
void bidFourthCallAfterSuitBid();

// Values the acting seat's hand (workHand, its suit lengths, bidderHcp, bidderPoints and
// combinedPoints) and reads the situation of the auction into ctx, in the driver's order. The
// suit index of our last call (ourCallSuit) is read later, after the early rules.
void loadFourthCallWorkingValues(FourthCallContext& ctx);
