// The reading of the user's call at North-South's third call: slam asks and their answers,
// jump raises, splinters, help-suit game tries and cue bids (rules 1 to 17), then jump bids,
// reverses, the notrump continuation, the closing record and the rules for every call
// (rules 18 to 34).
#pragma once

#include "engine/bidding/user_calls/user_call_snapshot.h"

// Reads South's call with North-South's stage counter at 3. True when the reading ends at once
// (rule 21's notrump continuation over an opponent's bid), so that nothing else of the reading
// runs.
bool interpretSideThirdCall(const UserCallSnapshot& s);
