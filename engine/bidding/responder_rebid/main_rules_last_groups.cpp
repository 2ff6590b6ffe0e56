/*
 * Runs four rule groups in order on one context, without testing ctx.decided between them.
 */
#include "engine/bidding/responder_rebid/main_rules_last_groups.h"

#include "engine/bidding/responder_rebid/main_rules_last_terms.h"

void mainRulesLastGroups(MainRulesContext& ctx) {
    // Can still lift an already decided minor to five.
    last_groups::raisesCueBidsAndSplinters(ctx);
    last_groups::notrumpSlamsRaisesAndPasses(ctx);
    last_groups::slamsPassesAndSharedRules(ctx);
    last_groups::longSuitsRaisesAndLastRules(ctx);
}
