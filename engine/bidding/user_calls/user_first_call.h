// Reading the user's call when it is North-South's first call: South opening, overcalling or
// passing. It records what North's later calls need: passed hands, the side's seat mark, a
// notrump auction, strong and weak two-level openings, the balancing seat, jump shifts, jump
// overcalls and pre-empts, the defences to their 1NT, Michaels and other cue bids, and the
// alerts the bidding box explains.
#pragma once

#include "engine/bidding/user_calls/user_call_snapshot.h"

// Reads the side's first call. Answers true when a rule ends the whole reading at once (none
// of this stage's rules does); false when the stage's rules end normally.
bool interpretSideFirstCall(const UserCallSnapshot& s);
