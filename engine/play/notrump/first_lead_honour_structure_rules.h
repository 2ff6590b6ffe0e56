// The declaring side's notrump lead rules built on the honour structure of a suit, run after
// the suit-development rules; when no honour-structure suit is found, a set of fallbacks.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Tries the rules in order while `decided` is clear. Answers true when a rule sends the choice
// on to the running-suit and exit rules, or ends it undecided (then *ended is set, when given).
bool firstLeadHonourStructureRules(Suit lastTrickSuit, std::int32_t tricks, bool declarer,
                                   Flag& decided, bool* ended = nullptr);
