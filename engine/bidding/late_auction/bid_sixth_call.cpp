#include "engine/bidding/late_auction/bid_sixth_call.h"

#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/late_auction/bid_sixth_call_context.h"
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"

void bidSixthCall(Flag& decided) {
    AGlobal& g = sharedGlobal();
    SixthCallContext c(decided);
    // Entry: no refusal or double pending, no call yet; the hand loaded, then the working
    // values.
    g.doubleMark = 0;
    decided = 0;
    stageRoutinePreamble(PreambleMarks::ClearKeepContract);
    startSixthCall(c);
    // At the sixth call itself a rule that names no level bids at the level of the last bid in
    // the auction, as at the fifth and seventh calls: a level another seat's turn left (a slam
    // level an opponent tried in the turn he passed) is not carried into this one. The later
    // calls that fall back on these rules have held it at the start of their own turn.
    if (c.stage == 5) holdTheStandingLevel();
    // The trace names the rule group that made the call (none: the closing steps passed).
    bool noted = false;
    const auto traceGroup = [&c, &noted](const char* group) {
        if (!noted && c.callMade()) {
            decision_trace::note(group);
            noted = true;
        }
    };

    // Group 1. The 4NT ace ask after partner's notrump.
    sixthCallNotrumpAceAskRule(c);
    traceGroup("sixthCallNotrumpAceAskRule");
    // Group 2. The key-card follow-up after our inverted minor raise.
    sixthCallKeyCardFollowUpRule(c);
    traceGroup("sixthCallKeyCardFollowUpRule");
    // Group 3. The stage-5 continuations.
    sixthCallStageFiveRules(c);
    traceGroup("sixthCallStageFiveRules");
    // Group 4. The support-double rules and the Lebensohl continuation.
    sixthCallSupportDoubleAndLebensohlRules(c);
    traceGroup("sixthCallSupportDoubleAndLebensohlRules");
    // Group 5. Partner's calls over their 1NT.
    sixthCallDefenceToTheirNotrumpRules(c);
    traceGroup("sixthCallDefenceToTheirNotrumpRules");
    // Groups 6 and 7. The continuations of our conventional sequences and the slam answers.
    sixthCallConventionContinuationRules(c);
    traceGroup("sixthCallConventionContinuationRules");
    sixthCallSlamAnswerRules(c);
    traceGroup("sixthCallSlamAnswerRules");
    // Group 8. The recorded seat without a cue bid of our side (skipped once rule 7.9 has
    // ended the cascade).
    sixthCallRecordedSeatRules(c);
    traceGroup("sixthCallRecordedSeatRules");
    // Group 9. Two-level openings, minor-suit slam tries and notrump slams, then the rules after
    // a notrump start.
    sixthCallTwoLevelAndNotrumpSlamRules(c);
    traceGroup("sixthCallTwoLevelAndNotrumpSlamRules");
    sixthCallNotrumpStartRules(c);
    traceGroup("sixthCallNotrumpStartRules");
    sixthCallJumpShiftAndFitRules(c);
    traceGroup("sixthCallJumpShiftAndFitRules");
    sixthCallLaterStageRules(c);
    traceGroup("sixthCallLaterStageRules");
    // Group 10. The remaining fit rules.
    sixthCallFitAndSlamRules(c);
    traceGroup("sixthCallFitAndSlamRules");
    // Group 11. After our side's cue bid: the opening rules, the notrump branch and the suit
    // branch with its control and slam rules.
    sixthCallCueBidOpeningAndNotrumpRules(c);
    traceGroup("sixthCallCueBidOpeningAndNotrumpRules");

    // The closing steps.
    sixthCallClosing(c);
}
