// Whether the acting seat overcalls in a chosen suit, and how high: a simple overcall at the
// cheapest level, a weak jump overcall, a four-level pre-empt, or a pass.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Tests the suit `strain` for the level it needs and makes the call: a bid, a weak jump or a
// pass. `passFlag` is the caller's pass-made flag, `trickValue` its playing tricks, `settled`
// its overcall-settled flag (set when the suit is accepted or a jump is made).
void decideSuitOvercall(Flag& passFlag, char strain, std::int32_t trickValue, Flag& settled);
