// The rule groups of the general rebid rules, run in this order by thirdCallGeneralRules:
// the contested auction and strong hands, then long suits, raises and new suits, then
// notrump, preference and the last resort. Each works on the cascade's context.
#pragma once

#include "engine/bidding/rebid_general/general_rules_context.h"

// Block A (the opponents at the three level or higher, partner's suit short) and block B
// (strong hands). True when block A made the call itself (a bid or a double): the routine ends.
bool contestedAndStrongHandRules(GeneralRulesContext& c);
void longSuitsRaisesAndNewSuits(GeneralRulesContext& c);
void notrumpPreferenceAndLastResort(GeneralRulesContext& c);
