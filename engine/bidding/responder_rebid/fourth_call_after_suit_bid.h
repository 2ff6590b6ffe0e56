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

// The driver's final step when no block has made the call: the chosen call is made, or a pass.
// A bid chosen on a weak hand (9 points or fewer, not marked as decided, not over partner's
// jump), a bid in the opponents' strain outside a forcing auction, a wanted pass, or nothing
// chosen at all, ends in a pass; a pending double is closed.
void makeChosenFourthCall(FourthCallContext& ctx);
