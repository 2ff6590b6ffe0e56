// The declaring side's main rules that run at every level after the Advanced plan: the low
// trump under partner's when two trumps are out and the long suit waits, and the rules that
// follow a suit memo left by the other rule sets (the seat's own, partner's, and with every
// trump located partner's A-Q-10 suit).
#pragma once

#include "engine/core/types.h"
#include "engine/play/declarer_rules/main_rules_state.h"

// Two trumps out with eight between the hands and the long suit noted: an exit or a low trump.
void twoTrumpsOutRule(const MainState& st, Flag& decided);
// The rules that follow the plan memo (planMemoB) and partner's A-Q-10 suit.
void planMemoRules(const MainState& st, Flag& decided);
