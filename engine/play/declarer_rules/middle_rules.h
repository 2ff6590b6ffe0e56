// The declaring side's middle rules in a suit contract: the long suit of a game, the cross-ruff
// and short-hand ruffs while trumps are out, the slam cashing rules, the early trump finesse
// after the left-hand opponent's bid, and the cashing rules once every trump is located.
#pragma once

#include "engine/core/types.h"
#include "engine/play/declarer_rules/main_rules_state.h"

// Runs after the plan-memo rules; each rule only while nothing is decided.
void middleRules(const MainState& st, Flag& decided);
