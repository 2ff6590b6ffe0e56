// Group 9 of the sixth call, without a cue bid of our side, after the notrump-start rules
// (rules 14 to 23): the Advanced six-level bids after partner's jump shift, our second suit or
// partner's suit after jump shifts, the long minor and the 4NT ask after a two-over-one, notrump
// with our minor stopped, the void cue bid and the slams with a long suit.
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "engine/bidding/late_auction/bid_sixth_call_terms.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {


// Neither side has a slam ask pending.
bool noAskEitherSide(const SixthCallContext& c) {
    return c.askState == kUnset && theirSlamAskState() == kUnset;
}

// The honour test of the suit the test settles on (the first suit our side has not named when
// we have named none); the current suit is then put back on our last call's strain, which the
// later rules read.
bool honourTopInCurrentSuit() {
    AGlobal& g = sharedGlobal();
    const Suit kept = g.curSuit;
    const bool honour = unbidSuitHonourTest();
    g.curSuit = kept;
    return honour;
}

// Rule 14: the six-level bids at the Advanced level after partner's jump shift, partner or we
// the splinter bidder on record (the third auction letter). True when a call was made.
bool advancedSixLevelBids(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const char marker = g.auctionLetters[3];
    if (!g.levelAdvanced || !c.partnerJumpShift || c.theirStrain != kUnset ||
        (marker != partnerLetter() && marker != g.actingLetter) || g.callLevel > '6' ||
        honourTopInCurrentSuit()) {
        return false;
    }
    // Six of our suit, short in partner's.
    if (isSuitLetter(c.highSuit) && c.lastCall.strain != c.highSuit && c.lastCallSuitLength <= 1 &&
        cardOf(c.highSuit, 2) >= kJack && c.twoOverOne && g.combinedPoints >= 13) {
        sixthCallBid(c, '6', c.highSuit);
        return true;
    }
    if (!namesStrain(c.lastCall.strain)) return false;
    // Six of partner's suit after a jump, or in the suit of our last bid.
    if (g.bidderPoints >= 6 && (c.jumpBid || c.lastCall.strain == c.lastBid.strain)) {
        sixthCallBid(c, '6', c.lastCall.strain);
        return true;
    }
    // Six of our agreed major over partner's five-level marker.
    if (isMajorLetter(c.highSuit) && c.highSuit == c.lastCall.strain && c.askState == kUnset &&
        marker == partnerLetter() && g.callLevel == '5' && g.combinedPoints > 10) {
        sixthCallBid(c, '6', c.lastCall.strain);
        return true;
    }
    return false;
}

// Rule 16: the long minor after a two-over-one and a jump, unless the hand is a plain major
// raise at the four level.
bool longMinorAfterTwoOverOne(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.stage != 5 || c.highSuit != kNoStrain || c.lastCallSuitLength >= 2 ||
        g.callLevel >= '5' || !c.twoOverOne || c.lastCall.strain != c.lastBid.strain ||
        c.callD.strain != c.lastBid.strain || c.callD.level != '2' || c.longSuitLength <= 6 ||
        !isMinorLetter(c.longSuitStrain) || !c.jumpBid ||
        playingTricksLongSuit() + c.longSuitLength <= 10 || aceCount() >= 3) {
        return false;
    }
    const bool plainMajorRaise = g.callLevel == '4' && g.combinedPoints <= 18 &&
                                 c.lastCallSuitLength == 1 && workRank(g.curSuit, 1) >= kQueen &&
                                 c.longSuitLength <= 8 &&
                                 (g.curSuit == kSpades || g.curSuit == kHearts);
    return !plainMajorRaise;
}

// Rule 20: the cue bid of a void, then the six of our suit, after partner's jump shift at the
// Advanced level. True when a call was made.
bool voidCueBidAndSlam(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!madeByPartner(c.lastBid) || (g.callLevel != '4' && g.callLevel != '5') || c.stage != 5 ||
        !g.levelAdvanced || !c.partnerJumpShift || !isSuitLetter(c.highSuit) ||
        cardOf(c.highSuit, 1) != kAce) {
        return false;
    }
    const std::int32_t aces = aceCount();
    if (g.bidderHcp > 15 && isGameContract() && g.callStrain == c.highSuit && aces == 2 &&
        hasVoid()) {
        sixthCallBidAtHeldLevel(c, suitWithLength(0));
        setSideCueBidMade();
        return true;
    }
    if (g.combinedPoints > 12 && aces >= 2 &&
        (hasVoid() || (hasSingleton() && !singletonHonourNotAce())) &&
        (c.callD.level != '1' || g.bidderHcp < 10 || c.callAStrain == c.callE.strain ||
         !madeJumpShift())) {
        sixthCallBid(c, '6', c.highSuit);
        return true;
    }
    return false;
}

// Rule 22: the two-over-one slam rules. True when a call was made.
bool twoOverOneSlamRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.stage != 5 || !c.twoOverOne || !isSuitLetter(c.highSuit) || isGameContract()) {
        return false;
    }
    const std::int32_t aces = aceCount();
    // The ace ask with a void in partner's suit.
    if (g.combinedPoints > 15 && c.jumpBid && c.lastCall.strain == c.highSuit &&
        isSuitLetter(c.lastBid.strain) && lengthOf(c.lastBid.strain) == 0 &&
        (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit()))) {
        sixthCallAceAsk(c);
        return true;
    }
    // Without a jump: our suit, six with values and shortness.
    if (!c.jumpBid) {
        const bool six = g.bidderPoints >= 14 && (hasVoid() || hasSingleton());
        sixthCallBid(c, six ? '6' : '1', c.highSuit);
        return true;
    }
    return false;
}

// Rule 23: game reached with a fit after a two-over-one. True when a call was made.
bool gameReachedWithFit(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    if (c.twoOverOne && noAskEitherSide(c) && g.callLevel < '6' && isSuitLetter(c.highSuit) &&
        isGameContract() && g.combinedPoints > 18 && !hasSingleton() && aces >= 1 && c.stage == 5) {
        // The ace ask with the values and the aces.
        if (g.bidderHcp > 17 && (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit())) &&
            !slamAskUnsafe()) {
            sixthCallAceAsk(c);
            return true;
        }
        // Otherwise a cue bid; with none left, our suit or the pass.
        const char cue = chooseBidSuit(0, true);
        if (namesStrain(cue)) {
            sixthCallBidAtHeldLevel(c, cue);
            setSideCueBidMade();
            return true;
        }
        sixthCallNoCueLeft(c);
        return true;
    }
    // Six of the contract's suit with a long suit headed by the ace after our jump.
    if (ourSideFlagB() && g.callLevel == '4' && g.bidderPoints >= 13 &&
        c.callAStrain == c.callE.strain && g.auctionCharD == partnerLetter() &&
        cardOf(c.longSuitStrain, 1) == kAce && c.longSuitLength > 5 && c.jumpBid && c.twoOverOne &&
        c.highSuit == kNoStrain && isGameContract() && aces >= 2 && isSuitLetter(g.callStrain)) {
        sixthCallBid(c, '6', g.callStrain);
        return true;
    }
    return false;
}

}  // namespace

void sixthCallJumpShiftAndFitRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.callMade() || c.ended || sideCueBidMade()) return;
    // 14. Six-level bids at the Advanced level after partner's jump shift.
    if (advancedSixLevelBids(c)) return;
    // 15. After our jump shift without a fit: our second five-card suit.
    const char second = firstOtherFiveCardSuit();
    if (c.lastCallSuitLength < 3 && !isGameContract() && noAskEitherSide(c) && c.stage < 6 &&
        madeJumpShift() && c.highSuit == kNoStrain && equalTwoSuiterTopSuit() != '0' &&
        isSuitLetter(second)) {
        return sixthCallBid(c, '1', second);
    }
    // 16. The long minor after a two-over-one.
    if (longMinorAfterTwoOverOne(c)) return sixthCallBidAtHeldLevel(c, c.longSuitStrain);
    // 17. 4NT with a fit after a two-over-one.
    const std::int32_t aces = aceCount();
    if (c.stage == 5 && c.lastCallSuitLength > 0 && c.highSuit == kNoStrain && c.twoOverOne &&
        isSuitLetter(c.lastCall.strain) && c.lastCall.strain == c.lastBid.strain &&
        c.callD.strain == c.lastBid.strain && g.combinedPoints > 18 &&
        (aces > 2 || (aces > 1 && c.lastCall.strain != kClubLetter)) && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(c.lastCall.strain);
        return sixthCallAceAsk(c);
    }
    // 18. Partner's suit with shortness after our jump shift, a new suit left to show.
    if (!isPassedHand() && !isGameContract() && noAskEitherSide(c) &&
        isSuitLetter(c.callD.strain) && c.lastBid.strain == c.callD.strain &&
        c.lastCall.strain == c.callD.strain && c.stage < 6 && madeJumpShift() &&
        c.highSuit == kNoStrain && (hasVoid() || hasSingleton()) &&
        newSuitOutsideBidsAndShortness() != kNoStrain) {
        if (c.lastCallSuitLength < 1 || workRank(g.curSuit, 1) < kJack) setOurSideFlagB();
        raiseOurHighestSuitBid(c.callD.strain);
        return sixthCallBid(c, '1', c.callD.strain);
    }
    // 19. Advanced level, our minor opened and partner's notrump: notrump with the unbid suit
    // stopped.
    if (g.levelAdvanced && g.userCallMeaningA && isMinorLetter(c.highSuit) &&
        c.highSuit == c.callAStrain && c.highSuit == c.lastCall.strain && c.longSuitLength <= 6 &&
        firstUnbidSuitStopped() && c.callE.strain == kNotrumpLetter && !isGameContract() &&
        g.callLevel <= '3') {
        return sixthCallBid(c, '1', kNotrumpLetter);
    }
    // 20. The cue bid of a void and the slam after partner's jump shift.
    if (voidCueBidAndSlam(c)) return;
    // 21. A grand or small slam with a long suit after a slam ask: seven with every top
    // honour and ace accounted for.
    if (c.longSuitLength > 6 && g.combinedPoints > 20 && c.highSuit == kNoStrain &&
        c.askState == '0' && (hasVoid() || hasSingleton()) &&
        cardOf(c.longSuitStrain, 4) == kJack && namesStrain(c.callAStrain)) {
        g.newBidLevel = countTopHonoursOfRank(kAce) + c.sideAces == 4 ? '7' : '6';
        sixthCallBidAtHeldLevel(c, c.callAStrain);
        g.slamSequenceDone = 1;
        c.decided = 1;
        clearSlamAskState();
        return;
    }
    // 22. The two-over-one slam rules.
    if (twoOverOneSlamRules(c)) return;
    // 23. Game reached with a fit after a two-over-one: the ace ask, a cue bid, or our suit.
    gameReachedWithFit(c);
}
