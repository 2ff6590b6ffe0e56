// A side's third call when its first bid was a suit: the competitive rules of the third call,
// which record the acting seat's call.
#pragma once

// Values the acting seat's hand and hands the call to the competitive rules of the third call.
void bidThirdCallAfterSuitBid();
