// Shared by the two halves of the third call's reading (user_third_call.cpp holds rules 1 to
// 17, user_third_call_closing.cpp rules 18 to 34).
#pragma once

#include "engine/bidding/user_calls/user_call_snapshot.h"
#include "engine/core/types.h"

// Rules 18 to 26 (for a bid): jump bids, reverses, the Gerber answer, the notrump continuation,
// Advanced splinters and cue bids, Blackwood after partner's bid and the closing record.
// `previous` is the bid before the user's call as it stood when the reading began. True when
// rule 21 ends the reading at once.
bool thirdCallJumpsAndClosing(const UserCallSnapshot& s, const CallChars& previous);

// Rules 27 to 34, for every call.
void thirdCallEveryCallRules(const UserCallSnapshot& s, const CallChars& previous);
