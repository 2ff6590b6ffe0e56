// The second call of a side whose first call was a suit bid.
#pragma once

// The acting seat's call at its side's second stage: the entry set-up, the situation groups in
// their order, and the common end (the response rules and the commit). Records exactly one call.
void bidSecondCallAfterSuitBid();
