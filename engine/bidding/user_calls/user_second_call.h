// Reading the user's call when it is North-South's second call: South answering partner's
// opening or overcall (asks, splinters, Drury, raises, jump shifts, Stayman, transfers,
// Lebensohl, forcing notrump, reverses) and South's passes and doubles at that stage, recorded
// as the bidding rules would have recorded them for North's later calls.
#pragma once

#include "engine/bidding/user_calls/user_call_snapshot.h"

// Reads the side's second call. Answers true when a rule ends the whole reading at once (none
// of this stage's rules does); false when the stage's rules end normally.
bool interpretSideSecondCall(const UserCallSnapshot& s);
