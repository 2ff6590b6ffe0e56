// The opening block's third section: the three- and four-level major pre-empt, the 1NT
// opening by the side's range with its five-card-major and minor exceptions, and the hands
// handed to the one-of-a-suit choice.
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/bidding/opening/notrump_range.h"
#include "engine/bidding/opening/one_suit_opening.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

bool hcpIn(std::int32_t low, std::int32_t high) {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    return hcp >= low && hcp <= high;
}

// HCP in the side's 1NT range: the first range switch that is on decides.
bool inRange() {
    if (ourConvention("myT12_14")) return hcpIn(12, 14);
    if (ourConvention("myT15_17")) return hcpIn(15, 17);
    if (ourConvention("myT16_18")) return hcpIn(16, 18);
    return false;
}

// HCP `strong` with the 15-17 range, one more with the 16-18 range.
bool topOfStrongRange(std::int32_t low, std::int32_t high) {
    return (ourConvention("myT15_17") && hcpIn(low, high)) ||
           (ourConvention("myT16_18") && hcpIn(low + 1, high + 1));
}

bool majorOrTie(const FirstCallState& s) {
    return s.longSuit == 0 || s.longSuit == kSpades || s.longSuit == kHearts;
}

bool longSuitIsMinor(const FirstCallState& s) {
    return s.longSuit == kClubs || s.longSuit == kDiamonds;
}

bool opponentsSilent(const FirstCallState& s) {
    return s.theirBidLevel == kUnset || s.theirBidLevel == kNoLevel;
}

std::int32_t len(Suit suit) {
    return sharedGlobal().workSuitLengths[suit];
}

// The doubleton of a 5-3-3-2 hand is headed by at least `rank`.
bool doubletonHeadedBy(Rank rank) {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (len(suit) == 2) return workRank(suit, 1) >= rank;
    }
    return false;
}

void bidOneNotrump(FirstCallState& s) {
    s.bid('1', kNotrumpLetter);
    setOurSideFlagC();
}

// One below the singleton of a 4-4-4-1: diamonds under a major, hearts under clubs, clubs
// under diamonds.
char suitBelowSingleton() {
    const char singleton = suitWithLength(1);
    if (isMajorLetter(singleton)) return kDiamondLetter;
    return singleton == kClubLetter ? kHeartLetter : kClubLetter;
}

// Step 18: ACOL and strong weak-notrump hands.
void acolStrongHands(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t tricks = playingTricksLongSuit() + s.longLength;
    // 18.1 A 4-4-4-1 opens below its singleton.
    if (notFour441() == 0) {
        s.bid('1', suitBelowSingleton());
        return;
    }
    // 18.2 Fourth seat: a long major with ten tricks goes to game.
    if (setBalancingFlag() && s.longLength >= 7 &&
        (s.longSuit == kSpades || s.longSuit == kHearts) && tricks >= 10 && g.bidderHcp <= 15) {
        s.bid('4', s.longSuitLetter);
        return;
    }
    // 18.3 A strong 5-4 in the minors with guarded majors opens 1NT; else a suit, raised to
    // game with a long suit, aces and shortness in third seat.
    const bool minorsHand = g.levelAdvanced &&
                            ((g.bidderHcp >= 16 && ourConvention("myT15_17")) ||
                             (g.bidderHcp >= 17 && ourConvention("myT16_18"))) &&
                            isFiveFour() && longSuitIsMinor(s) && len(kDiamonds) >= 4 &&
                            len(kClubs) >= 4 && len(kSpades) == 2 && len(kHearts) == 2 &&
                            workRank(kSpades, 1) >= kKing && workRank(kHearts, 1) >= kKing &&
                            workRank(kClubs, 2) < kJack && workRank(kDiamonds, 2) < kJack;
    if (minorsHand) {
        bidOneNotrump(s);
        return;
    }
    oneSuitOpeningChoice(s.bidStrain, s.decided);
    if (s.decided && s.longLength == 7 && playingTricksLongSuit() + 7 >= 11 &&
        isThirdSeatAfterTwoPasses() && aceCount() == 2 && hasSingleton() &&
        hasUnsafeDoubletonInUnbidSuit()) {
        g.newBidLevel = isMinorLetter(s.bidStrain) ? '5' : '4';
    }
}

// Steps 3 to 19, for a hand in range below the three level. Answers nothing: each step bids or
// passes the hand on.
void notrumpRangeRules(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const bool silent = opponentsSilent(s);
    const bool fiveThree = notFive332() == 0;
    const bool fiveFour = notFive422() == 0;
    const bool weakRange = ourConvention("myT12_14");
    // 3. 1NT with a five-card minor and the points outside it.
    if (!g.levelBasic && s.theirBidLevel != '2' && longSuitIsMinor(s) && hcp >= 15 &&
        g.bidderPoints < 17 && (fiveFour || fiveThree) && longSuitHonoursBelowHalf() && silent) {
        bidOneNotrump(s);
        return;
    }
    // 4. One spade with a good five-card suit at the top of the range.
    if (s.theirBidder == kUnset && s.longSuit == kSpades && fiveThree && doubletonHeadedBy(kKing) &&
        workRank(kSpades, 2) == kKing &&
        (workRank(kSpades, 3) >= kJack || workRank(kSpades, 4) >= kNine) &&
        topOfStrongRange(17, 17)) {
        s.bid('1', kSpadeLetter);
        return;
    }
    // 5. 1NT with a five-card major and a guarded doubleton.
    if (s.theirBidLevel != '2' && majorOrTie(s) && fiveThree && doubletonHeadedBy(kQueen) &&
        silent) {
        bool fits = false;
        if (weakRange) {
            fits = hcp >= 12 && g.bidderPoints <= 14 && len(kSpades) <= 4 && len(kHearts) <= 4;
        } else if (ourConvention("myT15_17")) {
            fits = hcpIn(15, 17);
        } else if (ourConvention("myT16_18")) {
            fits = hcpIn(16, 18);
        }
        if (fits) {
            bidOneNotrump(s);
            return;
        }
    }
    // 6. Five hearts without all the stoppers, at the Advanced level with a strong range.
    if (g.levelAdvanced && len(kSpades) < 4 && s.longSuit == kHearts && inRange() &&
        s.stoppedSuits < 4 && fiveThree && silent && !weakRange) {
        bidOneNotrump(s);
        return;
    }
    // 7. Hands for the one-of-a-suit choice.
    const bool goodMajorWithWeakDoubleton =
        g.levelAdvanced && majorOrTie(s) && (fiveFour || fiveThree) &&
        longSuitCard(s, 1) >= kQueen && longSuitCard(s, 2) >= kTen && silent &&
        !isThirdSeatAfterTwoPasses() && !setBalancingFlag() && doubletonAgainstNotrump();
    const bool spadesWithoutStoppers =
        g.levelAdvanced && s.theirBidLevel != '2' && s.longSuit == kSpades && len(kSpades) == 5 &&
        longSuitCard(s, 3) == kQueen && !doubletonAgainstNotrump() &&
        !isThirdSeatAfterTwoPasses() && s.stoppedSuits < 4 && !setBalancingFlag();
    const bool majorFiveFour = majorOrTie(s) && fiveFour && silent;
    if (goodMajorWithWeakDoubleton || spadesWithoutStoppers || majorFiveFour) {
        oneSuitOpeningChoice(s.bidStrain, s.decided);
        return;
    }
    // 8. Five hearts in a strong hand without all the stoppers.
    if (len(kSpades) < 3 && hcp >= 16 && s.longSuit == kHearts && longSuitCard(s, 2) >= kTen &&
        s.stoppedSuits < 4 && fiveThree && silent && !weakRange) {
        bidOneNotrump(s);
        return;
    }
    // 9. A 5-3-3-2 with the stoppers.
    if (majorOrTie(s) && fiveThree && (g.levelAdvanced || longSuitCard(s, 2) < kJack) &&
        s.stoppedSuits > 2 && s.theirBidder == kUnset) {
        bidOneNotrump(s);
        return;
    }
    // 10. A 5-3-3-2 with a major and a suit unstopped opens the suit.
    if (majorOrTie(s) && s.stoppedSuits < 4 && fiveThree && silent && (!weakRange || hcp >= 15)) {
        oneSuitOpeningChoice(s.bidStrain, s.decided);
        return;
    }
    // 11. Over the opponents' two-level bid a balanced hand passes.
    if (s.stoppedSuits > 2 && s.theirBidLevel == '2' && (isBalanced() || fiveFour)) {
        g.keepContractMark = 1;
        return;
    }
    // 12. A 4-3-3-3 or 4-4-3-2 with a major stopper.
    if ((notFour333() == 0 || notFour432() == 0) && majorHasJackStopper()) {
        bidOneNotrump(s);
        return;
    }
    // 13. A five-card minor at a strong range.
    const bool minorShape =
        longSuitIsMinor(s) &&
        ((fiveThree && longSuitCard(s, 4) < kTen) ||
         (fiveFour && isMinorLetter(firstSideSuitWithHonour()) && !doubletonAgainstNotrump()));
    if (minorShape &&
        ((ourConvention("myT15_17") && hcpIn(15, 17)) ||
         (ourConvention("myT16_18") && hcpIn(16, 18))) &&
        longSuitCard(s, 4) != kJack) {
        bidOneNotrump(s);
        return;
    }
    // 14. Six diamonds headed by A-K-Q at the top of the range.
    if (g.levelAdvanced && s.longSuit == kDiamonds && s.theirBidder == kUnset &&
        len(kDiamonds) == 6 && doubletonAgainstNotrump() && workRank(kDiamonds, 4) < kJack &&
        workRank(kDiamonds, 3) == kQueen && topOfStrongRange(17, 17) &&
        firstSideSuitWithHonour() == kNoStrain) {
        bidOneNotrump(s);
        return;
    }
    // 15. A six-card minor or a 4-4-4-1 with all suits stopped at the top of the range.
    if (g.levelAdvanced && s.theirBidder == kUnset &&
        ((s.longLength == 6 && longSuitIsMinor(s) && !hasSingleton()) || notFour441() == 0) &&
        !doubletonAgainstNotrump() && !hasVoid() && topOfStrongRange(17, 17) &&
        firstSideSuitWithHonour() == kNoStrain && stoppedSuitCount(true) == 4) {
        bidOneNotrump(s);
        return;
    }
    // 16. A balanced hand without a single longest suit.
    if (s.theirBidder == kUnset && isBalanced() && s.longSuit == 0) {
        bidOneNotrump(s);
        return;
    }
    // 17. Five diamonds, four hearts and a singleton spade honour.
    if (g.levelAdvanced && s.theirBidder == kUnset && len(kDiamonds) == 5 && len(kHearts) == 4 &&
        len(kClubs) == 3 && len(kSpades) == 1 && workRank(kSpades, 1) >= kQueen &&
        ((ourConvention("myT15_17") && hcpIn(15, 17)) ||
         (ourConvention("myT16_18") && hcpIn(16, 18)))) {
        bidOneNotrump(s);
        return;
    }
    // 18. ACOL hands, and strong hands of a weak-notrump side.
    if (g.bidderExtraPoints >= 2 && (ourConvention("myACOLF") || (weakRange && hcp >= 15))) {
        acolStrongHands(s);
        return;
    }
    // 19. A five-card minor without a four-card major.
    if (s.theirBidder == kUnset && longSuitIsMinor(s) && s.longLength == 5 && len(kSpades) < 4 &&
        len(kHearts) < 4 && topOfStrongRange(16, 17)) {
        bidOneNotrump(s);
    }
}

}  // namespace

void threeLevelPreemptsAndNotrump(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    const bool major = s.longSuit == kSpades || s.longSuit == kHearts;
    const char otherSuit = unbidSuitFiveOrGoodFourExcept();
    // 1. The major pre-empt.
    if (!s.decided && major && (s.longLength >= 8 || (s.longLength >= 7 && !s.weVulnerable)) &&
        (((s.theirStrain != kUnset || partnerIsPassedHand()) && g.bidderPoints < 18) ||
         g.bidderHcp < 11) &&
        !hasTwoSideSuitControls() && longSuitPlusQuickTricksOver9() &&
        (s.losers < 11 || (s.losers < 13 && !s.weVulnerable)) && !isMajorLetter(otherSuit)) {
        s.bid(longSuitCard(s, 2) == kKing || s.longLength > 7 ? '4' : '3', s.longSuitLetter);
        g.overcallMark = g.actingLetter;
        raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
        s.shapeFlag = 1;
    }
    // 2. The notrump rules need the range and a low current call.
    if (!s.decided && inRange() && g.callLevel <= '2' && g.callStrain != kNotrumpLetter) {
        notrumpRangeRules(s);
    }
    // 20. The flat hand's extra point is taken back.
    if (notFour333() == 0) g.bidderPoints -= 1;
}
