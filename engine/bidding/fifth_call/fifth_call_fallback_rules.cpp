#include "engine/bidding/fifth_call/fifth_call_fallback_rules.h"

#include "engine/bidding/fifth_call/fifth_call_fallback_context.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_groups.h"

void fifthCallFallbackRules(Flag& decided) {
    FifthCallFallbackContext ctx(decided);
    readFallbackWorkingValues(ctx);

    fallbackTakeoutMarkAndFirstRules(ctx);
    if (ctx.ended) return;
    fallbackStrongBidMarkRules(ctx);
    if (ctx.ended) return;
    fallbackAdvancedAndNaturalRules(ctx);
    if (ctx.ended) return;
    fallbackLateRoutingRules(ctx);
    if (ctx.ended) return;
    // (group: fallbackPassedPartnerAndTwoSuiterRules, being built)
    // (group: fallbackPartnerContractAndSlamTryRules, being built)
    // (group: fallbackLongSuitAndRecordedRunRules, being built)
    // (group: fallbackRecordedRunEnd, being built)
    // (group: fallbackContestedRunAndLastResort, being built)
}
