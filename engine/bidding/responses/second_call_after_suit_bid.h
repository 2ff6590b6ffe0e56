// The second call of a side whose first call was a suit bid.
#pragma once

// The second call after a suit bid: the response rules choose, the call is made here; a call
// left undecided is a pass.
void bidSecondCallAfterSuitBid();
