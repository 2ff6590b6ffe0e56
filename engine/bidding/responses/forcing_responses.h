// The forcing responses and the raises of partner's suit: new suits and forcing notrump bids
// with strong hands, Jacoby 2NT, jump shifts and two-over-one responses, and the raises in their
// conventional forms (limit and cue-bid raises, splinters, Drury, pre-emptive and game raises).
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Runs with nothing decided and chooses without calling: the level goes to newBidLevel, the
// strain to `strain`, and decided is set. raiseMark, protectedCallMark and constructiveMark are
// set with the calls that carry them. `stoppedSuits` counts the suits stopped outside partner's.
// A few rules that match return with nothing decided and leave the call to the caller.
void forcingResponseAndRaiseRules(std::int32_t stoppedSuits, Flag& decided, Flag& raiseMark,
                                  Flag& protectedCallMark, Flag& constructiveMark, char& strain);
