// The declaring side's last notrump lead rules: cross to partner's suit when the leader is void
// in the remembered suit, lead from a planned suit still missing its ace, lead from the
// honour-structure suit, or give up and leave the choice to the caller's own rules.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Tries the rules in order while `decided` is clear; a clear flag on return leaves the choice
// to the caller.
void firstLeadLastResortRules(Suit lastTrickSuit, std::int32_t tricks, bool declarer,
                              Flag& decided);
