// The reading of the user's call at North-South's fifth call: mostly slam bidding (asks and
// answers, key-card steps, cue bids showing controls, the grand-slam force), with jumps, jump
// shifts and fourth-suit bids, and the closing record of the call.
#pragma once

#include "engine/bidding/user_calls/user_call_snapshot.h"

// Reads South's bid with North-South's stage counter at 5; a pass, double or redouble changes
// nothing. Never ends the reading early: always false.
bool interpretSideFifthCall(const UserCallSnapshot& s);
