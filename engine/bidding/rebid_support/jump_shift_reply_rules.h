// The rules after partner's jump shift: the acting seat's third call when partner has jumped
// in a new suit and our side has no seat mark of its own.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// count and kind are the driver's stopper values. Writes the strain, newBidLevel, the decided
// flag and the pass flag (which prevails for the caller), and the marks single rules name.
void jumpShiftReplyRules(std::int32_t count, std::int32_t kind, Flag& decided, Flag& passWanted,
                         char& strain);
