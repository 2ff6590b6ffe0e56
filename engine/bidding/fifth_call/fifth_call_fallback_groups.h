// The rule groups of the fifth call's fallback rules, in the order the routine tries them. Each
// tries its rules while no call is made (ctx.open()); the first rule that fires makes the call
// (ctx.ended), or hands it to a routine that makes it.
#pragma once

#include "engine/bidding/fifth_call/fifth_call_fallback_context.h"

// Rules 1 to 31: our side's takeout-mark group, the first general rules, and the rules tried
// while the auction is not game forcing or the strong-bid mark is clear.
void fallbackTakeoutMarkAndFirstRules(FifthCallFallbackContext& ctx);
// Rules 32 to 55: the rules that need our side's strong-bid mark.
void fallbackStrongBidMarkRules(FifthCallFallbackContext& ctx);
// Rules 56 to 87: Advanced-level rules, after our two notrump, game and slam tries, over
// partner's one notrump, and the natural continuation after our notrump.
void fallbackAdvancedAndNaturalRules(FifthCallFallbackContext& ctx);
// Rules 88 to 122: the late routing, partner's jump shift and five-four hands.
void fallbackLateRoutingRules(FifthCallFallbackContext& ctx);
// Passed partner and two-suiters.
void fallbackPassedPartnerAndTwoSuiterRules(FifthCallFallbackContext& ctx);
// Partner's contract and slam tries.
void fallbackPartnerContractAndSlamTryRules(FifthCallFallbackContext& ctx);
// Long suits and the recorded-suit run.
void fallbackLongSuitAndRecordedRunRules(FifthCallFallbackContext& ctx);
// The end of the recorded-suit run: always makes the call.
void fallbackRecordedRunEnd(FifthCallFallbackContext& ctx);
// The contested run, the closing rules and the last resort: always makes the call.
void fallbackContestedRunAndLastResort(FifthCallFallbackContext& ctx);

// Entries at a label inside a group, for a rule that routes there (not to the next rule).
// The contested run (rule 275 on): always makes the call.
void fallbackGroupContestedRun(FifthCallFallbackContext& ctx);
// The closing rules (rule 287 on): always make the call.
void fallbackGroupClosingRules(FifthCallFallbackContext& ctx);
// The recorded-suit run's branch of rules 272 to 274: always makes the call.
void fallbackGroupRecordedRunShortBranch(FifthCallFallbackContext& ctx);
