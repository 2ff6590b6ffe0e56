#include "engine/bidding/late_auction/bid_eighth_call.h"

#include "engine/bidding/fifth_call/stage_routine_frame.h"

void bidEighthCall() {
    LateCallContext c;
    // The hand preamble leaves a pending refusal as it finds it: every bid attempt settles it.
    stageRoutinePreamble(PreambleMarks::KeepAsFound);
    startLateCall(c);
    readShownAcesAndKings(c);

    // Group 1: the slam-zone rules; a call made there goes to the closing step.
    eighthCallSlamZoneRules(c);
    // Group 2: the rules after the slam zone.
    if (!c.callMade()) eighthCallRulesAfterSlamZone(c);

    // The closing step: the frame's check, then a pass when no rule decided. The sixth call's
    // rules, when they took the turn, made its one call.
    if (c.ended) return;
    lateCallClosing(c);
}
