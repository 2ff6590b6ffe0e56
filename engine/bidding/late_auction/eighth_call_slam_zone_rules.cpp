// The eighth call's slam-zone rules: replies to partner's ace asks, ace asks of our own, cue
// bids in a void, and jumps to six or seven of the agreed suit. The first rule that fires makes
// the call; the routine then goes to its closing step.
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_eighth_call.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/continue_slam_after_reply.h"
#include "engine/bidding/slam/decide_slam_bidding.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

bool below(char strain, char limit) {
    return strain < limit;
}
bool majorOrNt(char strain) {
    return isMajorLetter(strain) || strain == kNotrumpLetter;
}
// The n-th card of the current suit (curSuit, which the honour counts move to diamonds).
Rank currentSuitCard(std::int32_t n) {
    return workRank(sharedGlobal().curSuit, n);
}

}  // namespace

void eighthCallSlamZoneRules(LateCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char partner = partnerLetter();
    const char me = bidderLetter();
    const bool twoLevelOpening = theirSideFlagFBit();

    // Rule 1. Partner answered our ace ask over their call, below six: the slam decision. When
    // it makes no call the rules after the slam zone follow, not the rest of this group.
    if (g.alertAskerLetters[1] == partner && g.callLevel < '6' &&
        ((ourConvention("myBlackWoodF") && c.firstBid.is('4', kNotrumpLetter)) ||
         (ourConvention("myGerberF") && c.firstBid.is('4', kClubLetter)))) {
        decideSlamBidding(c.decided);
        return;
    }
    // Rule 2. Partner's 4NT ask: the Blackwood reply.
    if (ourConvention("myBlackWoodF") && c.lastCall.is('4', kNotrumpLetter) &&
        blackwoodAsker() == partner) {
        blackwoodReply(c.strain);
        return lateCallAceReply(c);
    }
    // Rule 3. Our minor-ask sequence with three aces between us: six of the agreed suit.
    if (ourConvention("myBlackWoodF") && g.auctionLetters[3] == me && isSuitLetter(c.highSuit) &&
        c.savedE.strain == c.lastBid.strain && c.savedD.level == '1' && c.slamState == '0' &&
        countTopHonoursOfRank(kAce) + c.acesShown == 3) {
        return lateCallBid(c, '6', c.highSuit);
    }
    // Rule 4. A strong six-card suit above the agreed one, two aces: six in it; the slam
    // conversation is over.
    if (majorOrNt(c.lastCall.strain) && c.longSuit > c.highSuit && c.longLen >= 6 &&
        workRank(c.longIdx, 4) == kJack && aceCount() >= 2 && blackwoodAsker() != c.lastBid.caller) {
        lateCallBid(c, '6', c.longSuit);
        g.slamSequenceDone = 1;
        clearSlamAskState();
        return;
    }
    // Rule 5. Plain Blackwood in a minor, all four aces between us, not every king: six.
    if (ourConvention("myBlackWoodF") && !ourConvention("myRKCF") && c.slamState == '0' &&
        isMinorLetter(c.highSuit) && countTopHonoursOfRank(kKing) < 4 &&
        countTopHonoursOfRank(kAce) + c.acesShown == 4) {
        lateCallBid(c, '6', c.highSuit);
        g.slamSequenceDone = 1;
        clearSlamAskState();
        return;
    }
    // Rule 6. After our strong two and a notrump sequence with Gerber: pass.
    if (isOurStrongTwoBid() && twoLevelOpening && ourConvention("myGerberF") &&
        majorOrNt(c.lastCall.strain) && c.savedE.strain == kNotrumpLetter &&
        c.savedA.strain == kNotrumpLetter) {
        return lateCallPass(c);
    }
    // Rule 7. Our major agreed late in a two-over-one game force, an unbid suit unstopped: the
    // cheapest bid in the major.
    if (isMajorLetter(c.highSuit) && !c.cueBidMade && c.gameForcing != 0 &&
        c.lastBid.strain == c.savedD.strain && below(c.savedD.strain, kHeartLetter) &&
        g.callLevel < '4' && c.savedE.strain == c.highSuit &&
        below(c.savedA.strain, kHeartLetter) && c.savedA.strain != c.highSuit &&
        majorOrNt(c.lastCall.strain) && !firstUnbidSuitStopped() && ourSideMadeTwoOverOne()) {
        return lateCallBid(c, '1', c.highSuit);
    }
    // Rule 8. Partner's six-level suit after our strong two, headed by our ace, two aces: raise.
    if (!c.cueBidMade && c.highSuit == kNoStrain && c.lastCall.level == '6' &&
        c.firstBid.level == '4' && c.lastCall.strain != kNotrumpLetter &&
        c.lastCall.caller != kDoubledMark && noAceAsker() && twoLevelOpening &&
        ourConvention("myTwoWeakBidF") && isOurStrongTwoBid() &&
        cardOf(c.lastCall.strain, 1) == kAce && aceCount() >= 2 && !partnerBidMeaning()) {
        raiseOurHighestSuitBid(c.lastCall.strain);
        return lateCallBid(c, '1', c.lastCall.strain);
    }
    // Rule 9. Partner's five-level preference after our strong two, three aces: six of the
    // suit we named at our fourth call.
    if (twoLevelOpening && c.highSuit == kNoStrain && isOurStrongTwoBid() && !c.cueBidMade &&
        noAceAsker() && c.savedD.strain != c.savedF.strain &&
        c.savedF.strain == c.lastCall.strain && g.callLevel == '5' && currentBidByPartner() &&
        aceCount() >= 3 && P > 20 && cardOf(c.savedD.strain, 2) != kNoCard &&
        !partnerBidMeaning()) {
        raiseOurHighestSuitBid(c.savedD.strain);
        return lateCallBid(c, '6', c.savedD.strain);
    }
    // Rule 10. Partner (or we) asked with 5NT and partner now names a slam: answer it. When
    // the current bid is partner's 5NT itself, the grand slam force stands unanswered until
    // we answer it: the six-level answer by our trump honours (the answer to a slam-level bid
    // has nothing to say at five, and the force was passed).
    if (c.slamState == kUnset && (fiveNtAsker() == partner || fiveNtAsker() == me) &&
        g.auctionFlagB == 0 && g.callBidder != me && isSuitLetter(c.highSuit) &&
        c.highSuit != g.callStrain) {
        if (partnersFiveNotrumpStands()) return lateCallTrumpHonourAnswer(c);
        answerPartnersSlamLevelBid();
        c.decided = 1;
        return;
    }
    // Rule 11. Partner's Gerber 4C: the Gerber reply.
    if (c.slamState == kUnset && c.lastCall.is('4', kClubLetter) && !c.cueBidMade &&
        gerberAsker() == partner) {
        gerberReply(c.strain);
        return lateCallAceReply(c);
    }
    // Rule 12. Partner's jump shift, our major agreed after new-minor forcing: ask for aces.
    if (isMajorLetter(c.highSuit) && !c.cueBidMade && isMajorLetter(c.lastCall.strain) &&
        c.lastCall.level == '4' && below(c.lastBid.strain, kHeartLetter) &&
        isMajorLetter(c.savedA.strain) && c.savedE.is('3', kDiamondLetter) &&
        c.slamState == kUnset && c.savedD.is('2', kNotrumpLetter) && partnerMadeJumpShift() &&
        ourConvention("myNwMinorF") && !slamAskUnsafe()) {
        return lateCallAceAsk(c);
    }
    // Rule 13. The same sequence with three aces, the king and queen of trumps and a void:
    // a grand slam with 26 points or more between us, else a small slam.
    if (isMajorLetter(c.highSuit) && !c.cueBidMade && P > 21 &&
        majorOrNt(c.lastCall.strain) && c.lastCall.strain == c.highSuit &&
        c.lastCall.level == '4' && below(c.lastBid.strain, kHeartLetter) &&
        isMajorLetter(c.savedA.strain) && c.savedE.is('3', kDiamondLetter) &&
        c.slamState == kUnset && c.savedD.strain != kNotrumpLetter && c.savedD.level == '2' &&
        aceCount() == 3 && holdsKingInOurHighestSuit() && holdsAgreedSuitQueen() && hasVoid()) {
        return lateCallBid(c, P > 25 ? '7' : '6', c.lastCall.strain);
    }
    // Rule 14. A two-over-one auction with trump honours and a void: cue-bid the void.
    if (isSuitLetter(c.highSuit) && !c.cueBidMade && P > 19 && c.lastCall.strain == c.highSuit &&
        c.lastCall.level == '4' && isMajorLetter(c.savedE.strain) && c.lastBid.strain >= 'h' &&
        below(c.savedA.strain, kHeartLetter) && c.slamState == kUnset &&
        c.savedD.strain != kNotrumpLetter && c.savedD.level == '2' && aceCount() >= 1 &&
        holdsKingInOurHighestSuit() && holdsAgreedSuitQueen() && hasVoid() &&
        ourSideMadeTwoOverOne()) {
        const char voidSuit = suitWithLength(0);
        setSideCueBidMade();
        return lateCallBidAtHeldLevel(c, voidSuit);
    }
    // Rule 15. Our strong two, partner's six-level suit with at most one card of it: our long
    // suit above it.
    if (c.savedD.is('2', kNotrumpLetter) && c.highSuit == kNoStrain && !c.cueBidMade &&
        noAceAsker() && c.longLen >= 6 && twoLevelOpening && partnerBidMeaning() &&
        isOurStrongTwoBid() && c.lastCall.level == '6' && c.longSuit > c.lastCall.strain &&
        cardOf(c.lastCall.strain, 2) == kNoCard) {
        return lateCallBidAtHeldLevel(c, c.longSuit);
    }
    // Rule 16. Our minor agreed at the four level, partner's mark: bid it on.
    if (isMinorLetter(c.highSuit) && P > 15 && c.lastBid.strain == c.highSuit &&
        c.lastCall.level == '4' && g.auctionCharD == me && c.slamState == kUnset &&
        !c.cueBidMade && c.savedD.strain != kNotrumpLetter && c.savedD.strain == c.savedF.strain &&
        c.savedA.strain != c.savedE.strain && c.savedE.strain != kNotrumpLetter) {
        return lateCallBidAtHeldLevel(c, c.highSuit);
    }
    // Rule 17. Our strong two and our 2NT, our own 4C ask answered, a long suit: the
    // continuation after the reply makes the call.
    if (c.savedD.is('2', kNotrumpLetter) && c.highSuit == kNoStrain && !c.cueBidMade &&
        blackwoodAsker() == kNoStrain && gerberAsker() == me && c.longLen >= 6 &&
        twoLevelOpening && !partnerBidMeaning() && isOurStrongTwoBid()) {
        continueSlamAfterReply(c.decided);
        if (g.auctionHistory.size() != c.historyAtStart) c.decided = 1;
        return;
    }
    // Rule 18. Aces, kings, queens and shortness to spare: six of the agreed suit.
    if (!c.cueBidMade && isSuitLetter(c.highSuit) && P >= 22 && aceCount() >= 2 &&
        kingCount() >= 2 && queenCount() >= 2 &&
        ((hasVoid() && (hasSingleton() || hasTwoVoids())) ||
         (hasTwoOrMoreSingletons() && (P >= 24 || !singletonHonourNotAce())))) {
        if (currentBidIs('4', c.highSuit)) setOurJumpBid();
        return lateCallBid(c, '6', c.highSuit);
    }
    // Rule 19. Partner raised our long suit below game, a void: bid on, a slam with three aces.
    if (isSuitLetter(c.highSuit) && c.highSuit == c.lastCall.strain &&
        c.lastBid.caller == partner && noAceAsker() && !c.cueBidMade && g.auctionCharD == me &&
        P >= 15 && c.longIdx == g.curSuit && c.longLen >= 6 && hasVoid() && !isGameContract()) {
        if (aceCount() == 3 && P > 20) g.newBidLevel = '6';
        return lateCallBidAtHeldLevel(c, c.lastCall.strain);
    }
    // Rule 20. Partner's jump shift and his long minor at the five level, aces and shortness in
    // our own suit (ACOL): six of his suit.
    if (isMinorLetter(c.highSuit) && !firstUnbidSuitStopped() &&
        c.lastCall.strain != kNotrumpLetter && g.callLevel == '5' && partnerMadeJumpShift() &&
        lengthInOurLastBidSuit() + 1 < c.lastCallLen && P > 18 &&
        c.lastBid.strain != c.lastCall.strain &&
        (aceCount() >= 3 || (aceCount() >= 2 && kingFirstOrSecond(g.curSuit))) &&
        ((hasSingleton() && suitWithLength(1) == c.lastBid.strain) ||
         (hasVoid() && suitWithLength(0) == c.lastBid.strain)) &&
        ourConvention("myACOLF")) {
        setOurJumpBid();
        raiseOurHighestSuitBid(c.lastCall.strain);
        return lateCallBid(c, '6', c.lastCall.strain);
    }
    // Rule 21. Our jump shift, a 4-4-4-1 with the singleton in our own suit and three aces:
    // ask for aces.
    if (isSuitLetter(c.highSuit) && c.highSuit == c.lastCall.strain && madeJumpShift() &&
        c.lastCallLen >= 4 && P > 21 && notFour441() == 0 && aceCount() >= 3 &&
        suitWithLength(1) == c.lastBid.strain && !slamAskUnsafe()) {
        return lateCallAceAsk(c);
    }
    // Rule 22. Partner's 5NT with no suit agreed: choose between our two suits.
    if (c.highSuit == kNoStrain && currentBidIs('5', kNotrumpLetter) && currentBidByPartner() &&
        noAceAsker() &&
        (c.savedA.strain != c.savedE.strain ||
         (twoLevelOpening && c.savedA.strain != kNotrumpLetter && isOurStrongTwoBid()))) {
        char choice = kNoStrain;
        const char next = nextHigherSuitLetter();
        if (c.savedD.strain == kNotrumpLetter && g.auctionFlagB != 0 &&
            suitLengthByLetter(next) + 1 == suitLengthByLetter(c.savedA.strain)) {
            choice = cardOf(next, 1) >= cardOf(c.savedE.strain, 1) ? next : c.savedE.strain;
        } else {
            choice = suitLengthByLetter(c.savedE.strain) > suitLengthByLetter(c.savedA.strain)
                         ? c.savedE.strain
                         : c.savedA.strain;
        }
        raiseOurHighestSuitBid(choice);
        return lateCallBidAtHeldLevel(c, choice);
    }
    // Rule 23. Our diamonds after partner's 3NT over our strong hand: bid them, a slam with
    // the ace of the current suit.
    if (c.highSuit == kDiamondLetter && twoLevelOpening && ourConvention("myTwoWeakBidF") &&
        !isOurStrongTwoBid() && c.lastBid.strain == kDiamondLetter &&
        c.lastCall.strain != kDiamondLetter && g.callLevel < '5' && aceCount() >= 2 &&
        c.savedF.is('3', kNotrumpLetter) && hasVoid()) {
        if (currentSuitCard(1) == kAce && currentSuitCard(2) < kKing && P > 20) {
            g.newBidLevel = '6';
        }
        return lateCallBidAtHeldLevel(c, kDiamondLetter);
    }
    // Rule 24. A long suit and a void after partner's first suit was agreed: six of it.
    if (isSuitLetter(c.highSuit) && g.userCallMeaningA != 0 && hasVoid() && P >= 22 &&
        c.savedA.strain == c.highSuit && c.lastBid.strain != c.savedD.strain &&
        c.lastBid.strain != c.savedA.strain && c.lastBid.strain != c.savedE.strain &&
        c.longLen >= 6) {
        if (currentBidIs('4', c.highSuit)) setOurJumpBid();
        return lateCallBid(c, '6', c.highSuit);
    }
    // Rule 25. Our jump shift in a two-over-one auction at six of the agreed suit, with the
    // honours for a grand slam: bid the suit on.
    if (isSuitLetter(c.highSuit) && currentBidIs('6', c.highSuit) && ourSideMadeTwoOverOne() &&
        (hasVoid() || (hasSingleton() && !singletonHonourNotAce())) && P >= 21 &&
        c.lastBid.caller == partner && c.lastBid.strain != c.savedA.strain &&
        c.lastBid.strain != c.savedD.strain && c.savedE.is('3', kNotrumpLetter) &&
        aceCount() >= 2 && holdsAgreedSuitQueen() && kingCount() >= 2 &&
        currentSuitCard(2) >= kQueen && madeJumpShift()) {
        return lateCallBidAtHeldLevel(c, c.highSuit);
    }
    // Rule 26. Partner's 5NT after our jump in a two-over-one auction: our long suit.
    if (c.highSuit == kNoStrain && currentBidIs('5', kNotrumpLetter) && currentBidByPartner() &&
        ourSideMadeTwoOverOne() && c.longIdx != 0 && ourSideFlagB() && ourSideMadeJumpBid()) {
        raiseOurHighestSuitBid(c.longSuit);
        return lateCallBidAtHeldLevel(c, c.longSuit);
    }
    // Rule 27. Partner's five of our major in a game force, three aces: bid on.
    if (isMajorLetter(c.highSuit) && c.gameForcing != 0 && ourSideMadeTwoOverOne() &&
        currentBidIs('5', c.highSuit) && currentBidByPartner() && aceCount() >= 3 &&
        ourSideMadeJumpBid()) {
        return lateCallBidAtHeldLevel(c, c.highSuit);
    }
    // Rule 28. Partner bid our suit, two aces and a useful singleton: ask for aces.
    if (isSuitLetter(c.highSuit) && g.callStrain == c.highSuit && currentBidByPartner() &&
        aceCount() >= 2 && P >= 19 && hasSingleton() && !singletonHonourNotAce() &&
        !slamAskUnsafe()) {
        return lateCallAceAsk(c);
    }
    // Rule 29. Partner signed off at five over his 4NT after our strong two, no ace but a long
    // suit with the queen: bid on.
    if (!c.cueBidMade && !ourConvention("myRKCF") && isOurStrongTwoBid() &&
        isSuitLetter(c.highSuit) && currentBidIs('5', c.highSuit) && currentBidByPartner() &&
        aceCount() == 0 && P >= 16 && hasSingleton() && !singletonHonourNotAce() &&
        blackwoodAsker() == partner && c.longSuit == c.highSuit && currentSuitCard(2) == kQueen &&
        currentSuitCard(6) != kNoCard) {
        return lateCallBidAtHeldLevel(c, c.highSuit);
    }
    // Rule 30. No cue bid, and game reached or no game force: the slam-ask dispatch; when it
    // makes no call, the seat passes. The turn ends here either way.
    if (!c.cueBidMade && (isGameContract() || c.gameForcing == 0)) {
        dispatchSlamAskState(c.decided);
        if (g.auctionHistory.size() == c.historyAtStart) return lateCallPass(c);
        c.decided = 1;
    }
}
