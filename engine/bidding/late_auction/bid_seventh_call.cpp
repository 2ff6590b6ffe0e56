#include "engine/bidding/late_auction/bid_seventh_call.h"

#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/side_flags.h"

void bidSeventhCall() {
    const AGlobal& g = sharedGlobal();
    LateCallContext c;
    // 1. The hand preamble, with no refusal pending, and the working values.
    stageRoutinePreamble(PreambleMarks::ClearKeepContract);
    // A rule that names no level bids at the level of the last bid in the auction.
    holdTheStandingLevel();
    startLateCall(c);
    // The trace names the rule set that made the call (none: the closing steps passed).
    bool noted = false;
    const auto traceRules = [&c, &noted](const char* rules) {
        if (!noted && (c.callMade() || sharedGlobal().auctionHistory.size() > c.historyAtStart)) {
            decision_trace::note(rules);
            noted = true;
        }
    };

    // 2. The entry rules make their call and go on to step 3.
    seventhCallNotrumpAndStaymanRules(c);
    traceRules("seventhCallNotrumpAndStaymanRules");
    if (!c.callMade() && !c.slamDecisionTaken) seventhCallCueBidAndJumpShiftRules(c);
    traceRules("seventhCallCueBidAndJumpShiftRules");

    // 3. The aces and kings our side has shown so far.
    readShownAcesAndKings(c);

    // 4. Partner's call asked for nothing and no slam conversation runs: pass.
    if (!c.callMade() && g.userCallMeaningB != 0 && ourSlamAskState() == kUnset) {
        lateCallPass(c);
        traceRules("step 4: partner asked for nothing, pass");
        return lateCallClosing(c);
    }

    // 5. A slam conversation runs: the minor-suit Blackwood rule; when it fires, the closing
    // steps.
    if (ourSlamAskState() != kUnset) {
        seventhCallMinorBlackwoodRule(c);
        traceRules("seventhCallMinorBlackwoodRule");
        if (c.callMade()) return lateCallClosing(c);
    }
    // 6. The slam-state and strong-opening rules.
    if (!c.callMade()) seventhCallSlamStateRules(c);
    traceRules("seventhCallSlamStateRules");
    // A slam conversation that none of them answered: the slam-ask dispatch makes the call,
    // then the closing steps. The later groups all read a side with no conversation running.
    if (!c.callMade() && ourSlamAskState() != kUnset) {
        dispatchSlamAskState(c.decided);
        traceRules("rule 10: dispatchSlamAskState");
        return lateCallClosing(c);
    }

    // 7. After our strong two-bid: the strong two-bid rules, which end the turn.
    if (!c.callMade() && theirSideFlagFBit() && ourConvention("myTwoWeakBidF") &&
        isOurStrongTwoBid()) {
        seventhCallStrongTwoControlRules(c);
        traceRules("seventhCallStrongTwoControlRules");
        if (!c.callMade() && !c.ended) seventhCallStrongTwoAceAskRules(c);
        traceRules("seventhCallStrongTwoAceAskRules");
        return lateCallClosing(c);
    }

    // 8. The rules before the hand-over. When they make no call and our side has not
    // cue-bid, the decision belongs to the sixth call's rules.
    if (!c.callMade()) seventhCallBeforeHandOverRules(c);
    traceRules("seventhCallBeforeHandOverRules");
    if (!c.callMade() && !c.cueBidMade) {
        lateCallSixthCallRules(c);
        traceRules("lateCallSixthCallRules");
        if (c.ended) return;
        return lateCallClosing(c);
    }

    // 9. After our cue bids: the cue-bid and control rules, and the control-showing bid.
    if (!c.callMade()) seventhCallCueBidAndControlRules(c);
    traceRules("seventhCallCueBidAndControlRules");

    // 10. The closing steps.
    lateCallClosing(c);
}
