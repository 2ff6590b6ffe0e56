#include "engine/bidding/fifth_call/fifth_call_main_rules.h"

#include "engine/bidding/fifth_call/fifth_call_main_context.h"

void fifthCallMainRules(Flag& decided) {
    FifthCallMainContext ctx(decided);
    readFifthCallMainValues(ctx);

    // The groups in the order the rules are tried; the first rule that fires ends the set.
    // (group: mainJumpShiftRules, being built)
    // (group: mainStrongHandAndOwnSuitRules, being built)
    // (group: mainUnbidSuitAndStrongMinorRules, being built)
    // (group: mainTwoLevelOpeningAndTakeoutRules, being built)
    // (group: mainTwoOverOneAndAgreedMinorRules, being built)
    // (group: mainAgreedSuitGameAndSlamRules, being built)
    // (group: mainNotrumpAuctionRules, being built)
    // (group: mainAfterCueBidRules, being built)
    // (group: mainSlamReplyAndTwoNotrumpRules, being built)
    // (group: mainClosingRulesAndHandOver, being built)
}
