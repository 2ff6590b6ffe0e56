// The declaring side's notrump lead rules for contract-making and planned suits, run after the
// continuation and cashing rules.
#pragma once

#include "engine/core/types.h"

// Tries the rules in order while `decided` is clear. Answers true when a rule sends the choice
// past the suit-development rules to the running-suit and exit rules.
bool firstLeadPlanRules(Suit lastTrickSuit, std::int32_t tricks, bool declarer, Flag& decided);
