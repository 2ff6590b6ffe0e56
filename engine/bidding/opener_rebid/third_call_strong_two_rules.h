// The rebid of a side that opened with a strong two-level suit bid, after partner's response.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Reads partner's response as positive or negative ("myACOLF": 2NT negative; "myHerbF": the
// next suit up negative) and shows a long suit, raises, asks for aces, bids notrump, cue-bids
// or passes (keepContractMark with `decided`). A rule that decides writes `strain` (and
// usually newBidLevel) and sets `decided`; undecided, `strain` is left as the rules left it.
// `stoppedCount` is the count the driver hands to the general rules. Never makes the call.
void thirdCallStrongTwoRules(std::int32_t stoppedCount, Flag& decided, char& strain);
