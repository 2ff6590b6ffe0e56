// The corrections our side applies to the answer of the take-out response: each group returns
// true when a correction has ended them (the answer kept, changed or turned into a pass).
#pragma once

#include "engine/bidding/competitive_support/support_context.h"

// 1.1 to 1.15: an answer given; false when the answer goes on to the second corrections.
bool takeoutFirstCorrections(SupportContext& c);
// 2.1 to 2.8: a notrump answer turned into the long suit, and the answers left open.
bool takeoutSecondCorrections(SupportContext& c);
// 3.1 to 3.28: the last corrections; 3.28 ends the routine after the response's own double.
void takeoutLastCorrections(SupportContext& c);
// The corrections in order, then their common end.
void correctTakeoutAnswer(SupportContext& c);
