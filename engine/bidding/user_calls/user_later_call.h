// The reading of the user's call before North-South have bid (a pass) and at the side's sixth
// and later calls: mostly slam calls (answers to partner's asks, key-card steps and sign-offs,
// grand-slam forces, cue bids that show controls), a few jumps and splinters, and the record
// of the call.
#pragma once

#include "engine/bidding/user_calls/user_call_snapshot.h"

// Reads South's call with North-South's stage counter at 0 or at 6 and above. True when a rule
// ends the whole reading at once (the six-level minor mark is not settled afterwards).
bool interpretSideLaterCall(const UserCallSnapshot& s);
