#include "engine/bidding/late_auction/tenth_and_later_calls.h"

#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/late_call_context.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"

namespace {

// Partner (or we) asked with 5NT and partner now names a slam outside our suit: the answer to
// it, with no slam conversation running and no transfer pending.
bool partnerNamesSlamAfterFiveNotrump(const LateCallContext& c, bool weAskedToo) {
    const AGlobal& g = sharedGlobal();
    const char asker = fiveNtAsker();
    return c.slamState == kUnset &&
           (asker == partnerLetter() || (weAskedToo && asker == bidderLetter())) &&
           g.auctionFlagB == 0 && g.callBidder != bidderLetter() && isSuitLetter(c.highSuit) &&
           c.highSuit != g.callStrain;
}

// Rules 1 to 8 of the tenth call; the call is made, or left to the closing pass.
void tenthCallRules(LateCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char me = bidderLetter();
    const char hs = c.highSuit;
    const bool suitAgreed = isSuitLetter(hs);

    // Rule 1. Partner's 4NT: the Blackwood reply, only to a 4NT on record as his ace ask. A
    // 4NT he bid as natural (his notrump again, no ask made) goes on to the later rules:
    // answered by steps it would show aces nobody asked for and carry the side past the
    // contract he chose, as at the earlier calls.
    if (c.lastCall.is('4', kNotrumpLetter) && ourConvention("myBlackWoodF") &&
        blackwoodAsker() == partnerLetter()) {
        blackwoodReply(c.strain);
        return lateCallAceReply(c);
    }
    // Rule 2. Partner in our suit below game, three aces after our cue bids: bid it on.
    if (c.lastCall.strain == hs && g.callLevel < '5' && aceCount() >= 3 &&
        c.lastBid.strain == hs && (ourSideMadeTwoOverOne() || madeJumpShift()) &&
        sideCueBidMade()) {
        return lateCallBidAtHeldLevel(c, hs);
    }
    // Rule 3. Partner's 5NT with a minimum: our suit, the singleton in his first suit.
    if (c.slamState == '0' && currentBidIs('5', kNotrumpLetter) && suitAgreed && P < 19 &&
        aceCount() < 2 && hasSingleton() && !ourSideMadeJumpBid() && !partnerMadeJumpShift() &&
        suitWithLength(1) == c.savedD.strain && c.savedD.strain != hs &&
        theirLastBid(static_cast<std::int32_t>(kCallLetter)) == kUnset) {
        return lateCallBidAtHeldLevel(c, hs);
    }
    // Rule 4. A slam conversation running and not over: the slam-ask dispatch takes the turn.
    if ((c.slamState == '0' || c.slamState == '1' || c.slamState == '2') &&
        g.slamSequenceDone == 0) {
        dispatchSlamAskState(c.decided);
        return;
    }
    // Rule 5. Our 5NT, partner's slam outside our suit after his mark: the answer to it.
    if (g.auctionCharD == me && c.slamState == kUnset && fiveNtAsker() == me &&
        partnerNamesSlamAfterFiveNotrump(c, true)) {
        answerPartnersSlamLevelBid();
        c.decided = 1;
        return;
    }
    // Rule 6. A 5NT ask by partner or by us, no conversation running, our suit named: the
    // six-level answer by our trump honours. Partner's ask is answered while his 5NT is the
    // current bid: once answered, his six of our suit places the contract, and answering again
    // would carry it to seven in the suit of the answer.
    const char asker = fiveNtAsker();
    if (c.slamState == kUnset && suitAgreed && (partnersFiveNotrumpStands() || asker == me)) {
        return lateCallTrumpHonourAnswer(c);
    }
    // Rule 7. Outside the 5NT answers: the ace of partner's suit and shortness after our cue
    // bids, and the grand slam with the kings, or a 5NT king ask.
    const bool answeredFiveNotrump =
        c.slamState == kUnset && (asker == partnerLetter() || (asker == me && suitAgreed));
    if (!answeredFiveNotrump && suitAgreed && sideCueBidMade() && P >= 19 &&
        c.lastCall.strain != hs && c.savedF.is('3', kNotrumpLetter) &&
        cardOf(c.lastCall.strain, 1) == kAce && (hasSingleton() || hasVoid())) {
        if (g.laterCallFlag != 0 && controlCheckC() && sideSuitHeadedByAceKing()) {
            if (cardOf(hs, 2) >= kQueen && kingCount() >= 2) return lateCallBid(c, '7', hs);
            if (g.callLevel == '5' && cardOf(hs, 1) >= kQueen) {
                g.grandSlamForceLetter() = me;
                raiseAlert(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
                return lateCallBidAtHeldLevel(c, kNotrumpLetter);
            }
        }
        return lateCallBidAtHeldLevel(c, hs);
    }
    // Rule 8. Back to our suit after partner's cue bid; or, after his key-card ask, our suit
    // with the aces; otherwise the closing pass.
    if (suitAgreed && hs != c.lastCall.strain && sideCueBidMade() &&
        !(currentBidIs('6', kNotrumpLetter) && c.lastCall.strain == kNotrumpLetter &&
          c.lastBid.level == '1' && hasVoid())) {
        return lateCallBid(c, '1', hs);
    }
    if (ourConvention("myRKCF") && g.callLevel < '6' && c.slamState == '1' &&
        g.slamSequenceDone != 0 && c.lastCall.strain == hs && blackwoodAsker() == partnerLetter() &&
        (aceCount() >= 3 || (aceCount() == 2 && holdsKingInOurHighestSuit()))) {
        return lateCallBid(c, '1', hs);
    }
}

// Rules 1 to 8 of the eleventh and later calls; the call is made, or left to the
// closing pass (rule 9).
void eleventhCallRules(LateCallContext& c) {
    AGlobal& g = sharedGlobal();
    const char hs = c.highSuit;
    const bool suitAgreed = isSuitLetter(hs);

    // Rule 1. Partner's 5NT ask standing, no conversation running, our suit named: the
    // six-level answer by our trump honours.
    if (c.slamState == kUnset && fiveNtAsker() == partnerLetter() && g.auctionFlagB == 0 &&
        g.callBidder != bidderLetter() && suitAgreed && currentBidIs('5', kNotrumpLetter)) {
        return lateCallTrumpHonourAnswer(c);
    }
    // Rule 2. Partner names a slam after a 5NT ask: the answer to it.
    if (partnerNamesSlamAfterFiveNotrump(c, true)) {
        answerPartnersSlamLevelBid();
        c.decided = 1;
        return;
    }
    // Rule 3. After our cue bids, partner elsewhere: back to our suit.
    if (suitAgreed && sideCueBidMade() && c.lastCall.strain != hs) return lateCallBid(c, '1', hs);
    // Rule 4. Blackwood played and a slam conversation running, not over: the slam-ask dispatch
    // takes the turn (the closing pass when it makes no call).
    const bool conversationOpen =
        c.slamState == '0' || c.slamState == '1' || c.slamState == '2';
    if (ourConvention("myBlackWoodF") && g.slamSequenceDone == 0 && conversationOpen) {
        dispatchSlamAskState(c.decided);
        return;
    }
    // Rule 5. Partner's 4NT settled in six of our suit, the trump queen and the kings: the
    // king step, bidding our suit on.
    if (c.lastBid.caller == bidderLetter() && blackwoodAsker() == partnerLetter() &&
        (g.nsSlamAskState == '3' || g.ewSlamAskState == '3') && currentBidIs('6', hs) &&
        (cardOf(hs, 2) == kQueen || (aceCount() == 3 && cardOf(hs, 1) == kQueen)) &&
        (kingCount() == 3 || (kingCount() == 2 && (hasVoid() || hasSingleton()))) &&
        g.combinedPoints >= 20) {
        setSlamAskStep4();
        return lateCallBidAtHeldLevel(c, hs);
    }
    // Rule 6. Partner's ask pending or answered with our suit named, or Gerber after our
    // notrump: the slam-ask dispatch takes the turn.
    if (c.slamState >= '1' && c.slamState <= '4' &&
        (suitAgreed || (hs == kNoStrain && ourConvention("myGerberF") &&
                        c.lastBid.strain == kNotrumpLetter))) {
        dispatchSlamAskState(c.decided);
        return;
    }
    // Rule 7. Partner's five-level call above our suit after our cue bids, the trumps headed
    // down to the jack: the cheapest bid in our suit.
    if (suitAgreed && sideCueBidMade() && c.lastCall.strain == hs && g.callLevel == '5' &&
        (isMajorLetter(g.callStrain) || g.callStrain == kNotrumpLetter) &&
        cardOf(hs, 3) >= kJack) {
        return lateCallBid(c, '1', hs);
    }
    // Rule 8. Our own Gerber ask pending or answered: the slam-ask dispatch takes the turn.
    if (ourConvention("myGerberF") && (c.slamState == '1' || c.slamState == '2') &&
        gerberAsker() == bidderLetter() && g.slamSequenceDone == 0) {
        dispatchSlamAskState(c.decided);
        return;
    }
    // Rule 9. Otherwise the closing pass.
}

}  // namespace

void bidTenthCall() {
    LateCallContext c;
    stageRoutinePreamble(PreambleMarks::KeepAsFound);
    // A rule that names no level bids at the level of the last bid in the auction.
    holdTheStandingLevel();
    startLateCall(c);
    tenthCallRules(c);
    lateCallClosing(c);
}

void bidEleventhOrLaterCall() {
    LateCallContext c;
    stageRoutinePreamble(PreambleMarks::KeepAsFound);
    // A rule that names no level bids at the level of the last bid in the auction.
    holdTheStandingLevel();
    startLateCall(c);
    eleventhCallRules(c);
    lateCallClosing(c);
}
