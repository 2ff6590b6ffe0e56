// The second corrections of the take-out answer: a notrump answer turned into the long suit,
// clubs over our diamonds, and the answers the response left open, taken up as notrump, our
// long suit, our top suit or partner's suit raised, or else passed.

#include "engine/bidding/competitive_support/takeout_answer_corrections.h"
#include "engine/core/auction_passes.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// The open answer taken up with a strain: the answer is given and no longer open.
bool takeUpOpenAnswer(SupportContext& c, char strain) {
    c.bid(strain);
    c.takeoutOpenMark = 0;
    return true;
}

// 2.1 to 2.3: a one-level notrump answer with a long suit.
bool notrumpAnswerWithLongSuit(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!c.decided || g.callLevel != '1' || g.callStrain == kNotrumpLetter) return false;
    const bool notrumpAnswer = c.chosenStrain == kNotrumpLetter;
    // 2.1. A six- or seven-card minor with a singleton in partner's suit.
    if (notrumpAnswer && (c.longLength == 6 || c.longLength == 7) && hasSingleton() &&
        isMinorLetter(c.longSuitLetter) && suitWithLength(1) == c.ourCallStrain) {
        c.chosenStrain = c.longSuitLetter;
        return true;
    }
    // 2.2. Six cards or more, unless a minimum with a six- or seven-card minor and no void.
    if (notrumpAnswer && c.longLength >= 6 &&
        !(g.bidderHcp <= 12 && c.longLength <= 7 && isMinorLetter(c.longSuitLetter) &&
          !hasVoid())) {
        c.chosenStrain = c.longSuitLetter;
        return true;
    }
    // 2.3. Five clubs under our diamonds; partner's suit aside, no suit of ours stays named.
    if (c.chosenStrain != c.longSuitLetter && c.longLength == 5 &&
        c.longSuitLetter == kClubLetter && c.ourBidStrain == kDiamondLetter) {
        c.chosenStrain = kClubLetter;
        if (c.longSuitLetter != c.ourCallStrain) raiseOurHighestSuitBid(kNoStrain);
        return true;
    }
    return false;
}

// 2.4: the open answer taken up by notrump, our long suit, our top suit or partner's suit.
bool openAnswerTakenUp(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool partnersCall = isPartner(g.callBidder);
    // 2.4.1. Notrump with a balanced opening hand opposite partner's call.
    if (g.bidderHcp >= 12 && g.callLevel <= '2' && g.callStrain != kNotrumpLetter && partnersCall &&
        c.callSuitLength <= 2 && isBidder(ourSeatMark()) && !c.ourSuitNamed() && stopsTheirSuit() &&
        isBalanced()) {
        c.bid(kNotrumpLetter);
        return true;
    }
    // 2.4.2. A good six-card suit over their low call.
    if (c.chosenStrain != kNoStrain && c.chosenStrain != kNotrumpLetter && !c.theirStrainBlank() &&
        g.callLevel <= '2' && g.callBidder != c.ourCaller && g.callBidder != kDoubledMark &&
        c.longLength >= 6 && g.callStrain < c.longSuitLetter &&
        cardOf(c.longSuitLetter, 2) >= kJack) {
        return takeUpOpenAnswer(c, c.longSuitLetter);
    }
    // 2.4.3. A six-card suit over partner's three-level call after their overcall.
    if (g.callLevel == '3' && g.callStrain < c.longSuitLetter && c.callSuitLength <= 1 &&
        g.combinedPoints >= 16 && partnersCall && c.longLength >= 6 &&
        cardOf(c.longSuitLetter, 3) >= kTen && (c.theirBidLevel == '2' || c.theirBidLevel == '3') &&
        theirConvention("myint_OvercallF") && ourSeatMark() == kUnset) {
        return takeUpOpenAnswer(c, c.longSuitLetter);
    }
    // 2.4.4. Our five-card suit over partner's 1NT, with no other four-card suit worth naming.
    if (g.callLevel == '1' && c.longLength >= 5 && g.callStrain == kNotrumpLetter &&
        c.theirStrainBlank() && ourConvention("myACOLF") &&
        firstSideSuitWithHonour() == kNoStrain) {
        return takeUpOpenAnswer(c, c.longSuitLetter);
    }
    // 2.4.5. Our top suit again over their two-level call, partner and LHO passed hands.
    if (c.ourSuitNamed() && g.callLevel == '2' && !partnersCall && !isBidder(g.callBidder) &&
        g.callBidder != kDoubledMark && c.longLength >= 5 && c.longSuitLetter == c.ourTopSuit &&
        g.combinedPoints >= 13 && theirHighestSuitBid() != kNoStrain && partnerIsPassedHand() &&
        lhoIsPassedHand()) {
        return takeUpOpenAnswer(c, c.ourTopSuit);
    }
    // 2.4.6. Partner's three-level suit raised after our two-level bid.
    if (c.ourBidLevel == '2' && g.callLevel == '3' && g.callStrain != kNotrumpLetter &&
        !c.ourSuitNamed() && c.callSuitLength >= 4 && partnersCall && stopsTheirSuit() &&
        g.combinedPoints >= 13 && theirSavedCallA(kCallLetter) == kUnset &&
        atMost(2, c.theirBidStrain) && isBidder(ourSeatMark())) {
        c.raise(c.ourCallStrain);
        return true;
    }
    return false;
}

// 2.5: without a game force, our top suit at the four level or our long major at the three.
bool openAnswerBelowGameForce(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.gameForcing) return false;
    // 2.5.1.
    if (isBidder(ourSeatMark()) && g.callLevel == '4' && g.callStrain < c.ourTopSuit &&
        c.callSuitLength >= 6 && !isPartner(g.callBidder) && g.callBidder != kDoubledMark &&
        g.combinedPoints >= 16 && atMost(1, c.theirBidStrain)) {
        c.bid(c.ourTopSuit);
        return true;
    }
    // 2.5.2.
    if (g.callLevel == '3' && isMajorLetter(c.ourTopSuit) && c.ourCallStrain == kNoStrain &&
        c.longLength >= 5 && ourHighestSuitBidIndex() == c.longSuit && g.combinedPoints >= 15 &&
        !isPartner(g.callBidder) && g.callBidder != kDoubledMark && !isBidder(g.callBidder) &&
        cardOf(c.longSuitLetter, 3) >= kTen && ourSavedCallA(kCallLevel) == '3' &&
        ourSeatMark() == kUnset && partnerIsPassedHand() && theirSideBidFlag() &&
        theirSavedCallA(kCallLevel) == '3' && theirSavedCallA(kCallLetter) == c.theirBidder) {
        return takeUpOpenAnswer(c, c.longSuitLetter);
    }
    return false;
}

// 2.6: notrump with a balanced five-card minor hand after their second suit, both their suits
// held.
bool openAnswerInNotrump(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    const char theirSavedLetter = theirSavedCallA(kCallLetter);
    const char theirSavedStrain = theirSavedCallA(kCallStrain);
    if (!g.levelAdvanced || c.ourSuitNamed() || theirSeatMark() == kUnset || c.longLength != 5 ||
        c.ourBidStrain > 'g' || c.ourCallStrain > 'g' || c.ourCallLevel != '2' ||
        g.callLevel > '3' || g.callBidder == kDoubledMark || isPartner(g.callBidder) ||
        isBidder(g.callBidder) || !atMost(2, c.theirBidStrain) || g.callStrain == kNotrumpLetter ||
        shortSomewhere() || !isBidder(c.ourBidder) || !stopsTheirSuitMode0() ||
        theirSavedLetter == c.theirBidder || theirSavedLetter == kUnset ||
        theirSavedStrain == c.theirBidStrain || !atMost(2, theirSavedStrain)) {
        return false;
    }
    return takeUpOpenAnswer(c, kNotrumpLetter);
}

// 2.7: with 17 points, partner's three-level suit raised, or the slam in it after their jump.
bool strongRaiseOfPartnersSuit(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.ourSuitNamed() || g.combinedPoints < 17) return false;
    // 2.7.1.
    if ((g.callLevel == '3' || (g.callLevel == '4' && c.chosenStrain > g.callStrain)) &&
        c.takeoutOpenMark && theirSeatMark() != kUnset && c.chosenStrain == c.ourCallStrain &&
        c.ourCallLevel == '3' && c.callSuitLength >= 4 && stopsTheirSuit()) {
        takeUpOpenAnswer(c, c.chosenStrain);
        raiseOurHighestSuitBid(c.ourCallStrain);
        return true;
    }
    // 2.7.2.
    if (g.callLevel <= '4' && theirSeatMark() != kUnset && c.takeoutOpenMark &&
        c.ourBidStrain != c.ourCallStrain && c.ourCallLevel == '3' && c.callSuitLength >= 4 &&
        stopsTheirSuit() && theirHighestSuitBid() != kNoStrain && theirSideMadeJumpBid() &&
        shortSomewhere() && currentSuitCard(3) >= kNine && cardOf(c.ourBidStrain, 1) >= kQueen &&
        cardOf(c.ourBidStrain, 3) != kNoCard) {
        g.newBidLevel = '6';
        takeUpOpenAnswer(c, c.ourCallStrain);
        raiseOurHighestSuitBid(c.ourCallStrain);
        return true;
    }
    return false;
}

}  // namespace

bool takeoutSecondCorrections(SupportContext& c) {
    // 2.1 to 2.3.
    if (notrumpAnswerWithLongSuit(c)) return true;
    // 2.4.
    if (c.takeoutOpenMark && openAnswerTakenUp(c)) return true;
    // 2.5.
    if (c.takeoutOpenMark && openAnswerBelowGameForce(c)) return true;
    // 2.6.
    if (c.takeoutOpenMark && openAnswerInNotrump(c)) return true;
    // 2.7.
    if (strongRaiseOfPartnersSuit(c)) return true;
    // 2.8. An answer still open is a pass.
    if (c.takeoutOpenMark) {
        c.pass();
        return true;
    }
    return false;
}
