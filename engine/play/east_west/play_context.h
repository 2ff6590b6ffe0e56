// The small record that the caller of an East-West rule set owns for one decision: the
// decided flag, which is also the cascade's guard, and the finished flag that only dummy's
// play sets when the driver must go straight to its exit.
#pragma once

#include "engine/core/types.h"

struct PlayContext {
    Flag decided = 0;
    Flag finished = 0;
};
