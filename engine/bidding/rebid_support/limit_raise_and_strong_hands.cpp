// The support rules' continuation after our side's limit raise in a major (or our jump bid),
// with slam tries, splinter-style jumps and game bids; the strong-hand rules (small slam, grand
// slam force, game with a fit); and the two-bids over an opponent's double with the double of
// their five-level sacrifice.

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/third_call_hand_tests.h"
#include "engine/bidding/rebid_support/support_rules_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// A side suit is controlled by its ace or by shortness (at most one card).
bool controlled(char strain) {
    return cardOf(strain, 1) == kAce || lengthOf(strain) <= 1;
}

// The situation of the limit-raise continuation: a major agreed under limit raises, and our
// cue bid of their suit at the three level, our jump with no opposition, or our 2NT over their
// competition.
bool limitRaiseSituation(const SupportRulesContext& c) {
    return isMajorLetter(c.agreed) && ourConvention("myLmtRF") &&
           ((c.lastStrain == c.theirSuit && c.lastLevel == '3' && c.ourMark == kUnset) ||
            (ourSideMadeJumpBid() && c.ourMark == kUnset && c.theirSuit == kUnset) ||
            (c.lastStrain == kNotrumpLetter && c.lastLevel == '2' && theirSideBidFlag()));
}

// T6 to T10: the slam and splinter tries when the opponents competed or our values are clear.
void slamAndSplinterTries(SupportRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool theyBid = theirSideBidFlag();
    // T6. Over their Michaels cue bid in our other major: small slam with a long strong suit,
    // a void and a queen-high doubleton.
    const char doubleton = doubletonSuitChar();
    if (!theyBid && g.levelAdvanced && c.lastLevel <= '3' && isMajorLetter(c.theirStrain) &&
        c.theirStrain == c.bidStrain && c.theirLevel == '2' && theirConvention("myMichaelsCueBF") &&
        c.bidStrain == otherMajorThanOurLastCall() && g.combinedPoints >= 21 &&
        g.callBidder != kDoubledMark && g.callBidder != c.self && hasVoid() &&
        isMajorLetter(c.agreed) && aceCount() >= 2 && c.longLength >= 6 && c.longCard(1) >= kKing &&
        c.longCard(3) >= kEight && doubleton != '0' && cardOf(doubleton, 2) >= kQueen) {
        c.bid('6', c.agreed);
        return;
    }
    // T7. After their three- or four-level call: game or the cheapest raise of our major.
    if (!theyBid && c.savedLevel == '3') {
        c.bid(g.combinedPoints <= 14 ? '1' : '4', c.agreed);
        return;
    }
    if (!theyBid && c.savedLevel == '4' && c.theirSuit < c.agreed) {
        c.bid('1', c.agreed);
        return;
    }
    // T8. Without splinters: small slam with three aces, a void and a good long suit.
    if (!ourConvention("mySplinterF") && c.theirSuit == kUnset && c.agreed != kNoStrain &&
        ourSideMadeJumpBid() && aceCount() == 3 && c.longLength >= 5 && g.combinedPoints >= 18 &&
        hasVoid() && c.longCard(2) >= kJack) {
        c.bid('6', c.agreed);
        return;
    }
    // T9. With splinters: a minimum with shortness signs off in our major.
    if (!theyBid && c.agreed != kNoStrain && ourSideMadeJumpBid() && c.ourMark == kUnset &&
        !g.levelBasic && c.theirSuit == kUnset && !theirSideFlagFBit() &&
        ourConvention("mySplinterF") &&
        ((hasVoid() && g.combinedPoints <= 17) || (singletonTenOrLower() && g.bidderHcp <= 15))) {
        c.bid('1', c.agreed);
        return;
    }
    // T10. Without splinters, shortness and 18: Blackwood, a cue bid, or our major.
    if (!theyBid && !g.levelBasic && c.theirSuit == kUnset && g.combinedPoints >= 18 &&
        (hasVoid() || singletonTenOrLower()) && !ourConvention("mySplinterF")) {
        const bool game = isGameContract();
        if (g.bidderHcp >= 17 && !slamAskUnsafe()) {
            c.askForAces();
        } else if (aceCount() >= 1) {
            c.cueBid();
        } else if (g.combinedPoints >= 15 && !game) {
            c.bid('1', c.agreed);
        } else if (c.longLength >= 6 && g.auctionCharsA[3] == c.partner && !game) {
            c.bid('1', c.agreed);
        } else if (c.lastStrain != kUnset) {
            c.pass();
        }
    }
}

// T11 and T12: after our uncontested jump, with a modest hand or clear shortness.
void shortnessOrGame(SupportRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // T11. Shortness and two aces: a cue bid with a void, Blackwood at once without one.
    if (g.combinedPoints >= 19 && g.callLevel <= '4' &&
        (hasVoid() || (hasSingleton() && !singletonHonourNotAce())) && twoAcesOrOneWithKing()) {
        if (!hasVoid()) {
            c.askForAcesNow();
        } else if (g.callBidder == c.partner || g.callLevel == '3' ||
                   (g.callLevel == '4' && g.callStrain < chooseCueBid())) {
            g.newBidLevel = '1';
            c.cueBid();
        } else {
            c.choose(c.agreed);
        }
        return;
    }
    // T12. Our major over their four-level bid, or game with the values; else pass.
    if (g.callLevel == '4' && g.callStrain < c.agreed && g.combinedPoints >= 14) {
        c.choose(c.agreed);
    } else if (g.bidderHcp <= 13 && g.callBidder == c.partner && theirSeatMark() != kUnset) {
        c.pass();
    } else if ((g.combinedPoints >= 15 && g.callLevel < '4') ||
               (g.callLevel == '4' && g.callStrain < c.agreed)) {
        c.choose(c.agreed);
    } else {
        c.pass();
    }
}

}  // namespace

bool sideSuitsControlledForCue() {
    const char cue = chooseCueBid();
    switch (ourHighestSuitBid()) {
        case kHeartLetter:
            return (cue == kClubLetter && controlled(kDiamondLetter)) ||
                   (cue == kDiamondLetter && controlled(kClubLetter));
        case kDiamondLetter:
            return (cue == kClubLetter && controlled(kHeartLetter) && controlled(kSpadeLetter)) ||
                   (cue == kHeartLetter && controlled(kSpadeLetter));
        default:
            return false;
    }
}

// T1 to T12: true when the situation held (every path then goes on to the slam entries).
bool limitRaiseContinuation(SupportRulesContext& c) {
    if (!limitRaiseSituation(c)) return false;
    if (!c.open()) return true;
    AGlobal& g = sharedGlobal();
    // T1. All four aces and a big fit: Blackwood.
    if (g.combinedPoints >= 23 && aceCount() == 4 && c.theirBidder == kUnset && !slamAskUnsafe()) {
        c.askForAces();
        return true;
    }
    // T2. Three aces, shortness and 24: small slam.
    if (g.combinedPoints >= 24 && aceCount() >= 3 && c.theirBidder == kUnset &&
        hasVoidOrSingleton()) {
        c.bid('6', c.agreed);
        return true;
    }
    // T3. Slam interest without the side suits controlled: a cue bid.
    if (g.combinedPoints >= 22 && !theirSideBidFlag() &&
        (aceCount() >= 2 || (aceCount() == 1 && c.lastCallCard(1) != kAce)) &&
        (c.lastStrain != c.theirSuit || hasVoid()) && !sideSuitsControlledForCue()) {
        g.newBidLevel = '1';
        c.cueBid();
        return true;
    }
    // T4. Our jump over their bid with no more than a good raise: our major.
    if (g.combinedPoints <= 24 && theirSideBidFlag() && aceCount() <= 3 && c.longLength <= 6 &&
        ourSideMadeJumpBid() && c.lastLevel == '3' && g.callBidder == c.partner) {
        c.choose(c.agreed);
        return true;
    }
    // T5. Slam values with two aces: Blackwood at once.
    if (g.combinedPoints >= 22 && twoAcesOrOneWithKing() && g.bidderHcp >= 17 && !slamAskUnsafe()) {
        c.askForAcesNow();
        return true;
    }
    if (theirSideBidFlag() || c.theirSuit == kUnset ||
        (g.callBidder != c.partner && g.callLevel < '4') || g.combinedPoints > 21 ||
        !ourSideMadeJumpBid()) {
        slamAndSplinterTries(c);
    } else {
        shortnessOrGame(c);
    }
    return true;
}

// T13 to T21.
SupportRoute strongHandAndTwoBidRules(SupportRulesContext& c) {
    if (!c.open()) return SupportRoute::Next;
    AGlobal& g = sharedGlobal();
    const bool fourLevel = c.lastLevel == '4';
    const bool longMajor = isMajorLetter(c.longStrain);
    // T13. Shortness and three aces after partner's four-level raise of our suit: small slam.
    if (g.bidderPoints >= 21 && fourLevel &&
        (hasVoid() || (g.bidderPoints >= 24 && hasSingleton())) && c.lastStrain == c.bidStrain &&
        aceCount() >= 3) {
        c.bid('6', c.agreed);
        return SupportRoute::Next;
    }
    // T14. A major agreed at the four level with the controls for a grand slam: 5NT, the grand
    // slam force, with its bidder noted and its alert.
    if (isMajorLetter(c.agreed) && fourLevel && longMajor && grandSlamForceReady()) {
        c.bid('5', kNotrumpLetter);
        g.grandSlamForceLetter() = g.actingLetter;
        raiseAlert(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
        return SupportRoute::Next;
    }
    // T15. A major agreed at the four level and 26: Blackwood at once.
    if (isMajorLetter(c.agreed) && fourLevel && longMajor && g.combinedPoints >= 26 &&
        !slamAskUnsafe()) {
        c.askForAcesNow();
        return SupportRoute::Next;
    }
    // T16. Over their game in a major, our suit again with shortness and 20.
    if (c.agreed != kNoStrain && isGameContract() && g.callBidder != c.partner &&
        !isDoubledMark(g.callBidder) && g.callStrain >= kHeartLetter && g.callLevel == '4' &&
        c.ourMark != kUnset && g.combinedPoints >= 20 && hasVoidOrSingleton()) {
        c.bid('1', c.agreed);
        return SupportRoute::Next;
    }
    // T17. No suit agreed, their five-level call below partner's suit: raise partner.
    if (c.agreed == kNoStrain && g.combinedPoints >= 16 && hasVoidOrSingleton() && fourLevel &&
        c.savedLevel == '5' && c.savedStrain < c.lastStrain && g.callLevel <= '5' &&
        (c.lastSuitLength >= 4 || (c.lastSuitLength == 3 && c.lastCallCard(1) >= kJack))) {
        c.bidAndRaise('1', c.lastStrain);
        return SupportRoute::Next;
    }
    // T18. Partner's 4NT after our 2NT over their three-level bid: 6NT with the suits stopped.
    if (fourLevel && c.lastStrain == kNotrumpLetter && c.theirLevel == '3' &&
        c.bidStrain == kNotrumpLetter) {
        if (c.count < 4 || g.bidderPoints < 18) {
            c.pass();
        } else {
            c.bid('6', kNotrumpLetter);
        }
        return SupportRoute::Next;
    }
    const bool twoBids = ourConvention("myTwoStrongBidF") || ourConvention("myTwoWeakBidF");
    // The last-call suit is our side's highest suit named.
    const bool lastSuitIsOurTop = ourHighestSuitBidIndex() == c.lastIndex;
    // T19. After our one-level opening over their double: partner's major again over their
    // four-level bid.
    if (g.callBidder != kRedoubledMark && c.bidLevel == '1' && theirSideBidFlag() && twoBids &&
        fourLevel && longMajor && g.callBidder != c.partner && g.callBidder != c.self &&
        c.lastSuitLength >= 5 && c.lastCallCard(2) >= kTen && c.savedLevel == '4' &&
        g.callLevel == '4' && cardOf(c.savedStrain, 2) <= kJack && !anOpponentHasDoubled() &&
        lastSuitIsOurTop) {
        c.bid('1', c.agreed);
        return SupportRoute::Next;
    }
    // T20. Two-bids in use: their five-level sacrifice over our major game.
    const bool twoBidsT20 =
        ourConvention("myTwoStrongBidF") ||
        (ourConvention("myTwoWeakBidF") && !(c.bidLevel == '2' && c.bidStrain != kClubLetter));
    if (g.callBidder != kRedoubledMark && c.bidLevel <= '2' && twoBidsT20 && fourLevel &&
        longMajor && g.callBidder != c.partner && g.callBidder != c.self && c.lastSuitLength >= 4 &&
        c.lastCallCard(2) >= kTen && lastSuitIsOurTop &&
        !(g.callLevel == '4' && g.callStrain == kSpadeLetter && lengthOf(kSpadeLetter) < 2) &&
        c.ourMark == kUnset) {
        const std::int32_t tricks = c.longLength + playingTricksLongSuit();
        // T20a. Six trumps and the playing strength: our major at the five level.
        if (c.agreed == c.longStrain && g.callLevel == '5' && c.longLength >= 6 &&
            g.callStrain < c.agreed && tricks > 10) {
            c.bid('1', c.agreed);
            return SupportRoute::Next;
        }
        // T20b. Over their four-level bid after our overcall: our major again.
        if (c.agreed == c.longStrain && g.callLevel == '5' && !isDoubledMark(g.callBidder) &&
            c.longLength >= 5 && g.callStrain < c.agreed && g.combinedPoints >= 17 &&
            c.theirLevel == '4' && c.bidLevel == '1' && g.overcallMark != kUnset) {
            c.choose(c.agreed);
            return SupportRoute::Next;
        }
        c.agreed = c.longStrain;
        // T20c. A strong hand bids on over their sacrifice.
        if (g.callLevel == '5' && c.longLength >= 5 && g.combinedPoints >= 20 &&
            !isDoubledMark(g.callBidder) && g.callBidder != c.partner && g.callBidder != c.self &&
            isMajorLetter(c.longStrain) && !anOpponentHasDoubled() && g.callStrain < c.longStrain) {
            c.choose(c.longStrain);
            return SupportRoute::Next;
        }
        // T20d. Otherwise the sacrifice is doubled.
        if (g.callLevel <= '5' && !anOpponentHasDoubled()) return c.doubleNow();
        return SupportRoute::SlamEntries;
    }
    // T21. After their weak jump overcall: Blackwood at once with three aces and their ace.
    if (c.agreed != kNoStrain && g.callLevel == '4' && c.theirLevel == '2' &&
        theirSeatMark() != kUnset && c.weakJumpByOpponent() && c.bidStrain < c.theirStrain &&
        (holdsAgreedSuitQueen() || holdsKingInOurHighestSuit()) && !hasVoid() && aceCount() >= 3 &&
        cardOf(c.theirSuit, 1) == kAce &&
        ((g.combinedPoints >= 18 && g.combinedPoints <= 20 && hasSingleton() && fourLevel &&
          longMajor) ||
         (g.combinedPoints >= 21 && longMajor && fourLevel))) {
        c.askForAces();
        return c.bidNow();
    }
    return SupportRoute::Next;
}
