#include "engine/bidding/late_auction/bid_eighth_call.h"

#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"

void bidEighthCall() {
    LateCallContext c;
    // The hand preamble leaves a pending refusal as it finds it: every bid attempt settles it.
    stageRoutinePreamble(PreambleMarks::KeepAsFound);
    // A rule that names no level bids at the level of the last bid in the auction.
    holdTheStandingLevel();
    startLateCall(c);
    readShownAcesAndKings(c);
    // The trace names the rule set that made the call (none: the closing step passed).
    bool noted = false;
    const auto traceRules = [&c, &noted](const char* rules) {
        if (!noted && (c.callMade() || sharedGlobal().auctionHistory.size() > c.historyAtStart)) {
            decision_trace::note(rules);
            noted = true;
        }
    };

    // Group 1: the slam-zone rules; a call made there goes to the closing step.
    eighthCallSlamZoneRules(c);
    traceRules("eighthCallSlamZoneRules");
    // Group 2: the rules after the slam zone.
    if (!c.callMade()) eighthCallRulesAfterSlamZone(c);
    traceRules("eighthCallRulesAfterSlamZone");

    // The closing step: the frame's check, then a pass when no rule decided. The sixth call's
    // rules, when they took the turn, made its one call.
    if (c.ended) return;
    lateCallClosing(c);
}
