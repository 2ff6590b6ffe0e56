#include "engine/bidding/fifth_call/fifth_call_secondary_rules.h"

#include "engine/bidding/fifth_call/fifth_call_secondary_context.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"

namespace {

// The auctions the rule set leaves alone: our recorded bid in our last bid's strain, our last
// call a 4NT ask, no suit named by our side, or the auction's bid-rule flag up.
bool outsideTheRuleSet(const FifthCallSecondaryContext& ctx) {
    return ctx.recordedStrain == ctx.lastBidStrain ||
           (ctx.lastCallLevel == '4' && ctx.lastCallStrain == kNotrumpLetter) ||
           ctx.topSuit == kNoStrain || sharedGlobal().auctionFlagD != 0;
}

}  // namespace

void fifthCallSecondaryRules(Flag& decided, Flag& passWanted) {
    FifthCallSecondaryContext ctx(decided, passWanted);
    readSecondaryWorkingValues(ctx);
    if (outsideTheRuleSet(ctx)) return;

    // The groups in the order the rules are tried; the first rule that fires ends the set.
    secondaryLongSuitRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended, "secondaryLongSuitRules")) return;
    secondaryUncontestedMinorRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended, "secondaryUncontestedMinorRules")) return;
    secondaryTakeoutMarkRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended, "secondaryTakeoutMarkRules")) return;
    secondarySixCardSecondSuitRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended, "secondarySixCardSecondSuitRules")) return;
    secondaryPartnerBidRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended, "secondaryPartnerBidRules")) return;
    secondaryJumpAceAskRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended, "secondaryJumpAceAskRules")) return;
    // Game in the top suit, a double, or the detailed rules; their gate hands the slam and
    // game decisions over when the auction is outside them.
    secondaryGameDoubleAndDetailRules(ctx);
    decision_trace::noteIfEnded(ctx.ended, "secondaryGameDoubleAndDetailRules");
}
