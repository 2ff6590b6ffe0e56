// The second call of a side whose first call was a suit bid.
#pragma once

#include "engine/bidding/responses/second_call_context.h"

// The acting seat's call at its side's second stage: the entry set-up, the situation groups in
// their order, and the common end (the strong-hand rules, the response rules and the commit).
// Records exactly one call.
void bidSecondCallAfterSuitBid();

// The steps of that call around the search over the situation groups. The entry set-up clears
// the marks of the call in progress, values the hand and reads the auction facts into `c`;
// false when the current call is out of step with the auction and the seat has passed at once.
bool setUpSecondCall(SecondCallContext& c);
// The common end: the strong-hand rules and then the response rules while nothing is decided
// (the response rules not for the pending doubler), then the commit, which makes the call.
void secondCallCommonEnd(SecondCallContext& c);
