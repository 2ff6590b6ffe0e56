// The stage of a side's second call: the selectors the stage dispatch calls, and the second
// call after the side's first bid was a suit.
#pragma once

// Stage-1 selectors: a side whose first bid was notrump goes to the notrump answers, any
// other to bidSecondCallAfterSuitBid. Each records exactly one call for the acting seat.
char selectSecondCallNorthSouth();
char selectSecondCallEastWest();

// The second call after a suit bid: the response rules choose, the call is made here; a call
// left undecided is a pass.
void bidSecondCallAfterSuitBid();
