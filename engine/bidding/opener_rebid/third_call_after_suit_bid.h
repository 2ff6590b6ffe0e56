// A side's third call when its first bid was a suit: the competitive rules of the third call,
// which record the acting seat's call.
#pragma once

// The stage-2 routines of the stage dispatch, one per side: a side whose first bid was notrump
// passes here; otherwise bidThirdCallAfterSuitBid. The result is ignored by the callers.
char bidThirdCallNorthSouth();
char bidThirdCallEastWest();

// Values the acting seat's hand and hands the call to the competitive rules of the third call.
void bidThirdCallAfterSuitBid();
