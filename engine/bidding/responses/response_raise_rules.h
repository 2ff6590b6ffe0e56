// The raise and new-suit rules among the closing rules of a side's second call after a suit
// bid: raises of partner's suit (inverted, pre-emptive and simple), the forcing 1NT, new suits
// at the one level, and a few rebids of the opener whose partner passed.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Chooses without calling: the level goes to newBidLevel, the strain to `strain`, and decided
// is set. forcingMark, constructiveMark and raiseMark are set with the bids that carry them.
// It may instead set keepContractMark, and the seat then does not bid. Runs only with nothing
// decided and keepContractMark clear; `supportLength` is our length in the suit of our side's
// last call, `stoppedSuits` the suits stopped outside it.
void responseRaiseAndNewSuitRules(std::int32_t stoppedSuits, std::int32_t supportLength,
                                  Flag& decided, Flag& forcingMark, Flag& constructiveMark,
                                  Flag& raiseMark, char& strain);
