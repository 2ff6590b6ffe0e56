/*
 * Runs the main rule groups of the fifth call over one shared context, stopping at the first group
 * that sets ended. The order is the priority: a hand that fits rules in two groups is settled by
 * the earlier one. Ended and decided are separate, since an ordinary pass ends the set and leaves
 * the caller's decided flag untouched.
 */
#include "engine/bidding/fifth_call/fifth_call_main_rules.h"

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/core/decision_trace.h"

void fifthCallMainRules(Flag& decided) {
    FifthCallMainContext ctx(decided);
    // Has to precede the groups: until it runs, the fields hold only their defaults, such as
    // lastCallLength -1, and curSuit is not yet on our last call's strain.
    readFifthCallMainValues(ctx);

    // The groups in the order the rules are tried; the first rule that fires ends the set.
    mainJumpShiftRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended != 0, "mainJumpShiftRules")) return;
    mainStrongHandAndOwnSuitRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended != 0, "mainStrongHandAndOwnSuitRules")) return;
    mainUnbidSuitAndStrongMinorRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended != 0, "mainUnbidSuitAndStrongMinorRules")) return;
    mainTwoLevelOpeningAndTakeoutRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended != 0, "mainTwoLevelOpeningAndTakeoutRules")) return;
    mainTwoOverOneAndAgreedMinorRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended != 0, "mainTwoOverOneAndAgreedMinorRules")) return;
    mainAgreedSuitGameAndSlamRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended != 0, "mainAgreedSuitGameAndSlamRules")) return;
    mainNotrumpAuctionRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended != 0, "mainNotrumpAuctionRules")) return;
    mainAfterCueBidRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended != 0, "mainAfterCueBidRules")) return;
    mainSlamReplyAndTwoNotrumpRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended != 0, "mainSlamReplyAndTwoNotrumpRules")) return;
    mainClosingRulesAndHandOver(ctx);
}
