// The declaring side's rules for partner's ruffs and the long side suit under the Advanced
// plan: a suit partner is void in led for the ruff, the long suit played while its ace is out,
// and the trump plays with the king-jack or the ten. Runs after the early trump rules when
// their exit found no suit to cash.
#pragma once

#include "engine/core/types.h"
#include "engine/play/declarer_rules/main_rules_state.h"

void ruffAndLongSuitRules(const MainState& st, Flag& decided);
