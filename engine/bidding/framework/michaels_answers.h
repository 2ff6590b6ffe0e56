// The answer to partner's Michaels cue bid of the opponents' suit (both majors over a minor;
// over a major, the other major and a minor).
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// situation: the number of suits other than partner's cue-bid suit that the hand stops.
// Hands back the strain and newBidLevel with decided, or the pass flag; records a double or
// redouble itself. The caller makes the call.
void twoSuiterContinuationRules(std::int32_t situation, Flag& decided, Flag& pass, char& strain);
