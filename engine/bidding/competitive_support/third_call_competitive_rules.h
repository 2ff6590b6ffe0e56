// The competitive rules of a side's third call after a suit bid: they end in the competitive
// support rules, which record the call.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// shown and stoppedSum are the answers of stoppedShownSuitPair; decided and strain are the
// stage's own, passed on. handled is cleared; the support rules at the end record the call.
void thirdCallCompetitiveRules(std::int32_t shown, std::int32_t stoppedSum, Flag& decided,
                               Flag& handled, char& strain);
