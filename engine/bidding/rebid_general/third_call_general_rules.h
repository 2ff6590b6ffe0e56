// The general rebid rules of a side's third call after a suit start.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Decides the call by one cascade (the contested auction, strong hands, long suits, raises,
// new suits, notrump, preference and a last resort) and makes it: a bid, a double or a pass.
// `stoppedCount` counts the stopped suits of the other pair (stopperMode 2) or of all four
// (stopperMode 3), as the driver worked them out.
void thirdCallGeneralRules(Flag decided, char strain, std::int32_t stoppedCount,
                           std::int32_t stopperMode);
