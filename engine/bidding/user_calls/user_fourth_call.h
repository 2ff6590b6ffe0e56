// The reading of the user's call at North-South's fourth call: asks and their answers, new minor
// forcing, jumps and splinters, fourth suit forcing, cue bids, transfer and Stayman bookkeeping,
// then the record of the call for the next stage and the closing tests.
#pragma once

#include "engine/bidding/user_calls/user_call_snapshot.h"

// Reads South's call with North-South's stage counter at 4. True when a rule ends the whole
// reading at once (the six-level minor mark is not settled afterwards).
bool interpretSideFourthCall(const UserCallSnapshot& s);
