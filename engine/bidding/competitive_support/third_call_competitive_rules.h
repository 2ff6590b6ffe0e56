// The competitive rules of a side's third call after a suit bid: the support rules for a fit
// or a strong hand first, then this routine's own rule groups in order (slam asks, the
// redouble, the minimum passes, the notrump rebids, the long-suit and game rebids, the strong
// rebids, the strong hands without their interference, the long-suit branch, the invitational
// raises, the 16-18 point continuations, the late rules and the last passes and raises, the
// closing rule), and at the end the competitive support rules, which record the call.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// shown and stoppedSum are the answers of stoppedShownSuitPair; decided and strain are the
// stage's own, passed on. handled is cleared, and set when the call was made here (a pass, a
// redouble, a double or a direct bid); otherwise the support rules at the end record it.
void thirdCallCompetitiveRules(std::int32_t shown, std::int32_t stoppedSum, Flag& decided,
                               Flag& handled, char& strain);
