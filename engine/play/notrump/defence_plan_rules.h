// The defender's own plan in notrump: continue the plan suit, cash a master beside it, switch
// to partner's suit early, or drop the plan when dummy rules the suit. Runs only while nothing is
// decided, the plan is the leader's and it holds the plan suit.
#pragma once

#include "engine/core/types.h"
#include "engine/play/notrump/lead_terms.h"

void notrumpDefenceOwnPlanRules(Flag& decided, const NotrumpLeadTerms& t);
