// The declaring side's notrump lead rules for entries and suit development, run after the
// contract-making and planned-suit rules.
#pragma once

#include "engine/core/types.h"

// Tries the rules in order while `decided` is clear. Answers true when a rule sends the choice
// on to the running-suit and exit rules.
bool firstLeadDevelopmentRules(Suit lastTrickSuit, std::int32_t tricks, bool declarer,
                               Flag& decided);
