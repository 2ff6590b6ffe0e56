// The declaring side's last main rules in a suit contract: ruffs for partner, singletons and
// honours led before trumps, the hand-over to the suit decider and the establishment rule with
// its review, then the closing rules that every undecided path of the main rules ends with.
#pragma once

#include "engine/core/types.h"
#include "engine/play/declarer_rules/main_rules_state.h"

// The ruff and establishment rules, reached when every trump is located or trumps cannot be
// drawn; the review of the establishment rule's card may keep, replace or withdraw it.
void ruffAndEstablishRules(const MainState& st, Flag& decided);
// The closing rules; each only while nothing is decided.
void closingRules(const MainState& st, Flag& decided);
