#include "engine/bidding/fifth_call/fifth_call_main_rules.h"

#include "engine/bidding/fifth_call/fifth_call_main_context.h"

void fifthCallMainRules(Flag& decided) {
    FifthCallMainContext ctx(decided);
    readFifthCallMainValues(ctx);

    // The groups in the order the rules are tried; the first rule that fires ends the set.
    mainJumpShiftRules(ctx);
    if (ctx.ended) return;
    mainStrongHandAndOwnSuitRules(ctx);
    if (ctx.ended) return;
    mainUnbidSuitAndStrongMinorRules(ctx);
    if (ctx.ended) return;
    mainTwoLevelOpeningAndTakeoutRules(ctx);
    if (ctx.ended) return;
    mainTwoOverOneAndAgreedMinorRules(ctx);
    if (ctx.ended) return;
    mainAgreedSuitGameAndSlamRules(ctx);
    if (ctx.ended) return;
    mainNotrumpAuctionRules(ctx);
    if (ctx.ended) return;
    mainAfterCueBidRules(ctx);
    if (ctx.ended) return;
    mainSlamReplyAndTwoNotrumpRules(ctx);
    if (ctx.ended) return;
    mainClosingRulesAndHandOver(ctx);
}
