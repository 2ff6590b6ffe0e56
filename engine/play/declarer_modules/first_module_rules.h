// The later stretches of the first declarer module's cascade, one file each; the module runs
// them in order while the decided flag stays clear. Each answers whether it decided.
#pragma once

#include "engine/core/types.h"
#include "engine/play/declarer_modules/module_terms.h"

namespace declarer_modules {

// The opponents hold one trump: draw it, ruff in the short hand, cross for a ruff, or go on
// with a plan from an earlier trick.
bool oneTrumpOutRules(const ModuleEntry& e, Flag& decided);
// Trumps drawn and the seat's sure tricks enough: cash, give a ruff, ruff in the short hand,
// finesse towards partner or lead towards partner's master.
bool sureTricksRules(const ModuleEntry& e, Flag& decided);
// The plans with trumps drawn, partner's sure tricks, and with trumps still out the rules of
// the trump target.
bool drawnTrumpPlanRules(const ModuleEntry& e, Flag& decided);
// Trumps drawn and the winners counted with partner's enough: exit, unblock, or play towards
// partner's top honours.
bool countedWinnersRules(const ModuleEntry& e, Flag& decided);
// Plans of the other lead modules carried on: the seat named to lead trumps, the suit noted
// for the seat, the king-second suit towards partner's singleton.
bool planContinuationRules(const ModuleEntry& e, Flag& decided);
// The early tricks while the side draws trumps: the first trick's plan, the short suit under
// partner's queen, the short honour unblocked with their ace of trumps out, the second trick's
// side suit, and the rules for a trump plan that does not hold.
bool earlyTrickRules(const ModuleEntry& e, Flag& decided);
// The early tricks while the plan to draw trumps holds: the side suits to start beside the
// trumps, the suit decider last.
bool trumpPlanRules(const ModuleEntry& e, Flag& decided);

}  // namespace declarer_modules
