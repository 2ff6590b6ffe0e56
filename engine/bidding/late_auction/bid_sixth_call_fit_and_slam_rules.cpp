// Group 10 of the sixth call, without a cue bid of our side: the first of the remaining fit
// rules (partner's major after our notrump, our major below game, partner's suit at the seventh
// call over the opponents' game), then the rest of the group's rules and the fall-backs.
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "engine/bidding/late_auction/bid_sixth_call_terms.h"
#include "engine/bidding/late_auction/sixth_call_rule_set.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Rule 29.2's auction: our major, not partner's call D, after a jump, partner's notrump as call
// E, our major last and partner's minor as our side's last bid.
bool ourMajorAfterPartnersMinor(const SixthCallContext& c) {
    return isMajorLetter(c.highSuit) && c.highSuit != c.callD.strain && c.jumpBid &&
           c.callE.strain == kNotrumpLetter && sharedGlobal().combinedPoints > 8 &&
           c.lastCall.strain == c.highSuit && isMinorLetter(c.lastBid.strain);
}

}  // namespace

void sixthCallFitAndSlamRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.callMade() || c.ended || sideCueBidMade()) return;
    // 29.1. Partner's major after our notrump game, with three cards of it (not in Acol).
    if (c.stage == 5 && c.highSuit == kNoStrain && c.callD.strain == kNotrumpLetter &&
        c.lastCall.strain == kNotrumpLetter && isGameContract() &&
        isMajorLetter(c.lastBid.strain) && c.lastBidSuitLength >= 3 && !ourConvention("myACOLF")) {
        raiseOurHighestSuitBid(c.lastBid.strain);
        return sixthCallBid(c, '1', c.lastBid.strain);
    }
    // 29.2. Our major again below game; at the seventh call the game stands below 24.
    if (ourMajorAfterPartnersMinor(c)) {
        if (c.stage == 5 && !isGameContract()) return sixthCallBid(c, '1', c.lastCall.strain);
        if (c.stage == 6 && isGameContract() && g.combinedPoints < 24) return sixthCallPass(c);
    }
    // 29.3. At the seventh call, the opponents' game below the six level: partner's suit with
    // our support (a single card only when the jack or better).
    const bool support =
        c.lastCallSuitLength > 1 || (c.lastCallSuitLength == 1 && workRank(g.curSuit, 1) >= kJack);
    if (c.stage == 6 && c.highSuit == kNoStrain && g.combinedPoints > 15 &&
        isSuitLetter(c.lastCall.strain) && c.callAStrain == c.lastCall.strain &&
        c.callE.strain == c.lastCall.strain && support && isMinorLetter(c.lastBid.strain) &&
        c.lastBid.strain < c.callD.strain && isGameContract() && g.callLevel < '6' &&
        g.callBidder != g.actingLetter && g.callBidder != partnerLetter()) {
        raiseOurHighestSuitBid(c.lastCall.strain);
        return sixthCallBid(c, '1', c.lastCall.strain);
    }
    // 29.4 to 29.24. The slam moves, continuations, preferences and asks that follow.
    sixthCallGroupTenRules(c);
    if (c.callMade()) return;
    // 30. Partner's 5NT grand-slam force after our weak two: the six-level answer by our trump
    // honours. Where the answer leaves its call to the caller (their weak-two marks), it is
    // made here.
    if (c.stage == 5 && !g.levelBasic && g.grandSlamForceLetter() == partnerLetter() &&
        c.lastCall.is('5', kNotrumpLetter)) {
        sixLevelSlamBid(c.strain, c.decided);
        if (callRecorded(c)) return;
        if (c.decided && isStrainChar(c.strain)) return sixthCallBidAtHeldLevel(c, c.strain);
        c.decided = 0;
        return;
    }
    // 31. The later auction's fall-back rules; a pass when they ask for one. They read the
    // auction as natural bidding. While a slam conversation of ours runs, partner's artificial
    // answer or his king ask is no contract to pass: the conversation's step below makes the
    // call instead. Below the five level (partner's answer to Gerber) every call of ours
    // belongs to the conversation, 5C being the king ask: the fall-back rules stand aside.
    const bool conversation = ourSlamAskState() != kUnset;
    if (!conversation || g.callLevel >= '5') {
        Flag subPass = 0;
        sixthCallRuleSet(c.decided, subPass);
        if (callRecorded(c)) {
            c.decided = 1;
            return;
        }
        c.decided = 0;
        if (subPass && !conversation) return sixthCallPass(c);
    }
    // 32. Still no call and no contract to keep: the slam conversation's step (the closing
    // pass follows when it makes none).
    if (!g.keepContractMark) {
        slamConversationStep(0, c.decided);
        c.decided = callRecorded(c) ? 1 : 0;
    }
}
