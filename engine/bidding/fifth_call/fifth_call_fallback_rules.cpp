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
    fallbackPassedPartnerAndTwoSuiterRules(ctx);
    if (ctx.ended) return;
    fallbackPartnerContractAndSlamTryRules(ctx);
    if (ctx.ended) return;
    fallbackLongSuitAndRecordedRunRules(ctx);
    if (ctx.ended) return;
    fallbackRecordedRunEnd(ctx);
    if (ctx.ended) return;
    fallbackContestedRunAndLastResort(ctx);
}
