// The second declarer module's plan rules on a long trump fit early in the play: the side's
// plan in the suit just led goes on from the seat with trumps, and the low card or the top card
// goes towards partner's long or ace-headed suit.
#pragma once

#include "engine/core/types.h"

// How the plan rules end: the group ends (the module goes on to its closing groups, past the
// late plan rules), or the late plan rules follow, with the card fixed by a plan rule (which
// they may still replace) or with none.
enum class PlanRulesEnd { latePlanRules, groupEnds };

// Runs for curSeat after the long-trump rules while decided is clear; decided is set when a
// rule fixes the card. Only the rules that say so end the group, a rule that hands trumps to
// the chooser whether or not the chooser finds a card; the first card fixed by any other rule
// skips the plan rules after it.
PlanRulesEnd secondModulePlanRules(Flag& decided);
