// The user answering partner's ace ask: whether South's call over partner's 4NT (Blackwood) or
// 4C (Gerber) is an answer, and recording the aces it shows for North's slam rules.
#pragma once

#include "engine/bidding/user_calls/user_call_snapshot.h"
#include "engine/core/types.h"

// The answer rule over partner's ask `ask` (one of the side's saved calls, a four-level bid):
// with the cue-bid mark clear and our last bid not in notrump, the ask is Blackwood (4NT, when
// `blackwoodCounts` and "myBlackWoodF" is on) or Gerber (4C, with Gerber on and splinters off);
// a suit answers it, and so does 4NT under Gerber or 5NT without it. Records the aces shown and
// answers true; false and nothing recorded otherwise. The caller resets the ask state when its
// rule says so.
bool recordUserAnswerToAsk(const UserCallSnapshot& s, const CallChars& ask, bool blackwoodCounts);
