/*
 * Drives the fallback rules: one context is filled from the auction and the hand, then passed
 * through the rule groups in a fixed order until one of them sets ended. The context lives for
 * this call only, but it holds a reference to the caller's decided flag, so a rule that sets the
 * flag is seen by the caller at once.
 */
#include "engine/bidding/fifth_call/fifth_call_fallback_rules.h"

#include "engine/bidding/fifth_call/fifth_call_fallback_context.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_groups.h"
#include "engine/core/decision_trace.h"

void fifthCallFallbackRules(Flag& decided) {
    FifthCallFallbackContext ctx(decided);
    readFallbackWorkingValues(ctx);

    fallbackTakeoutMarkAndFirstRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended != 0, "fallbackTakeoutMarkAndFirstRules")) return;
    fallbackStrongBidMarkRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended != 0, "fallbackStrongBidMarkRules")) return;
    fallbackAdvancedAndNaturalRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended != 0, "fallbackAdvancedAndNaturalRules")) return;
    fallbackLateRoutingRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended != 0, "fallbackLateRoutingRules")) return;
    fallbackPassedPartnerAndTwoSuiterRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended != 0, "fallbackPassedPartnerAndTwoSuiterRules")) return;
    fallbackPartnerContractAndSlamTryRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended != 0, "fallbackPartnerContractAndSlamTryRules")) return;
    fallbackLongSuitAndRecordedRunRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended != 0, "fallbackLongSuitAndRecordedRunRules")) return;
    fallbackRecordedRunEnd(ctx);
    if (decision_trace::noteIfEnded(ctx.ended != 0, "fallbackRecordedRunEnd")) return;
    // No check of ended follows, because this group makes a call whenever it is reached; a group
    // added after it would need one.
    fallbackContestedRunAndLastResort(ctx);
}
