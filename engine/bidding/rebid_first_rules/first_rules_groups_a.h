// The earlier groups of the third call's first rules. Each runs on the working values and
// answers true when the routine ends there (a pass that ends it, a call made, a handover that
// ends it), false when the rules go on (possibly with a bid decided, or a pass that a later
// rule may withdraw).
#pragma once

#include "engine/bidding/rebid_first_rules/first_rules_context.h"

// The opponents' 1NT and our side's defence against it, and the long suit over it.
bool firstRulesOverTheirNotrump(FirstRulesContext& ctx);

// Three-level and higher rebids, partner's new strain after them, partner's 5NT grand slam
// force and a flat minimum; then the strong-bid mark's bookkeeping.
bool highLevelRebidRules(FirstRulesContext& ctx);

// After partner's Drury, the opponents' Jacoby 2NT, and partner's Jacoby 2NT (or 3NT limit
// raise) of our major.
bool druryAndJacobyContinuations(FirstRulesContext& ctx);

// Partner's passed-hand limit raise, the support-double situations, the maximal-overcall
// double and the rebids after partner's minor opening.
bool limitRaiseAndSupportDoubleRules(FirstRulesContext& ctx);

// Partner's forcing notrump, the pass and redouble after partner's double, partner's weak
// jump overcall, partner's cue bid, the game after a splinter, partner's 5NT, our own weak
// jump overcall and the Michaels continuation over their 2NT.
bool forcingNotrumpAndOvercallFollowUps(FirstRulesContext& ctx);
