// The last rules of the first call: a one-level suit over an opposing bid, the fourth-seat
// openings after three passes (by the rule of fifteen), and the Advanced-level openings in
// first or second seat for two-suiters, flat hands, voids and weak twos.
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/opening_suit_rules.h"
#include "engine/bidding/framework/two_bid_choices.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/bidding/opening/one_suit_opening.h"
#include "engine/bidding/opening/shared_stage_tests.h"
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
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

std::int32_t len(Suit suit) {
    return sharedGlobal().workSuitLengths[suit];
}

// The rule of twenty-two; 21 will do not vulnerable (and, when asked, against vulnerable
// opponents).
bool twentyTwoTest(const FirstCallState& s, bool askTheirVulnerability) {
    const std::int32_t count = adjustedLengthPointsCount();
    if (count >= 22) return true;
    return count >= 21 && !s.weVulnerable && (!askTheirVulnerability || theirSideVulnerable());
}

// The suits headed by the jack or better.
std::int32_t topCardCount() {
    std::int32_t count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (workRank(suit, 1) >= kJack) ++count;
    }
    return count;
}

// First or second seat at the Advanced level, nobody having bid.
bool openingSeat() {
    const AGlobal& g = sharedGlobal();
    return g.levelAdvanced && g.callStrain == kNoStrain && !firstThreeSeatsPassed() &&
           !isThirdSeatAfterTwoPasses() && !setBalancingFlag();
}

// 1. One of the long suit over the opponents' bid, with a pre-empt's playing strength or as a
// passed hand below the three level.
void suitBidOverTheirBid(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided || s.longSuit == 0 || s.theirStrain == kUnset ||
        !isStrainChar(s.theirBidStrain)) {
        return;
    }
    g.curSuit = s.longSuit;
    const char preemptLevel = preemptLevelForHand();
    const bool bidHere =
        (preemptLevel >= '3' && preemptLevel <= '9') || (isPassedHand() && g.callLevel <= '2');
    if (bidHere) s.bid('1', s.longSuitLetter);
    if (!currentSuitHasFour()) s.decided = 0;
}

// 2. The fourth seat after three passes.
void fourthSeatOpening(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided || !setBalancingFlag()) return;
    const bool acol = ourConvention("myACOLF");
    const std::int32_t honourTricks = g.bidderExtraPoints;
    const bool qualifies =
        (g.bidderHcp >= 13 && !acol && !g.levelAdvanced) ||
        (g.levelAdvanced && !(acol && isBalanced()) && twentyTwoTest(s, true)) ||
        (honourTricks >= 2 && (len(kSpades) + seatHighCardPoints() >= 15 ||
                               (g.scoringMode && s.longLength >= 5 && lengthPointsCount() >= 19) ||
                               (s.longLength >= 6 && lengthPointsCount() >= 20 && hasVoid())));
    if (!qualifies) return;
    const bool major = s.longSuit == kSpades || s.longSuit == kHearts;
    if (g.bidderHcp >= 14 && s.longLength >= 7 && major &&
        playingTricksLongSuit() + s.longLength == 12) {
        s.bid('4', s.longSuitLetter);
    } else {
        if (acol) {
            chooseOpeningSuit(s.decided, s.bidStrain);
        } else {
            oneSuitOpeningChoice(s.bidStrain, s.decided);
        }
        // A three-card minor headed by the queen will do.
        const bool goodThreeCardMinor = (len(kClubs) == 3 && workRank(kClubs, 1) >= kQueen) ||
                                        (len(kDiamonds) == 3 && workRank(kDiamonds, 1) >= kQueen);
        if (!s.decided && goodThreeCardMinor) {
            s.bidStrain = len(kDiamonds) >= len(kClubs) ? kDiamondLetter : kClubLetter;
            s.decided = 1;
        }
    }
    g.auctionCharC = g.actingLetter;
}

// 4. Four of a long suit over the opponents' jump shift.
void preemptOverJumpShift(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided || !g.levelAdvanced || s.theirBidStrain >= kHeartLetter || g.callLevel > '3' ||
        s.theirStrain == kUnset || setBalancingFlag() || hasTwoSideSuitControls() ||
        s.longLength < 7 || playingTricksLongSuit() + s.longLength < 11 ||
        !anOpponentMadeJumpShift()) {
        return;
    }
    s.bid('4', s.longSuitLetter);
    g.overcallMark = g.actingLetter;
    raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
}

// Rules 5 to 9: Advanced-level openings in first or second seat.
void advancedOpenings(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided || !openingSeat()) return;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t honourTricks = g.bidderExtraPoints;
    const std::int32_t intermediates = countNinesAndTens();
    const bool acol = ourConvention("myACOLF");
    const bool flat = notFour333() == 0;
    const bool bothVulnerable = s.weVulnerable && theirSideVulnerable();
    // 5. A two-suiter with ten HCP opens its first suit.
    if ((twoSuiterBidSuit() != '0' ||
         (s.equalTwoSuitTop != '0' && lengthOf(s.equalTwoSuitTop) >= 6)) &&
        hcp >= 10) {
        if (s.equalTwoSuitTop != '0') s.longSuitLetter = s.equalTwoSuitTop;
        s.bid('1', s.longSuitLetter);
        return;
    }
    if (acol) return;
    // 6. A strong 4-3-3-3 with aces, intermediates and every suit headed by an honour.
    if (hcp >= 12 && honourTricks >= 2 && intermediates >= 3 && aceCount() >= 2 &&
        !bothVulnerable && flat && topCardCount() == 4) {
        oneSuitOpeningChoice(s.bidStrain, s.decided);
        return;
    }
    // 7. A void with intermediates.
    if (s.losers <= 12 && honourTricks >= 1 && intermediates >= 3 && hasVoid()) {
        oneSuitOpeningChoice(s.bidStrain, s.decided);
        return;
    }
    // 8. A light hand with a five-card suit and spades to show later.
    if (s.losers <= 14 && honourTricks >= 1 && intermediates >= 2 && hcp >= 11 && hcp <= 12 &&
        s.longLength >= 5 && unbidSuitFiveOrGoodFourExcept() == kSpadeLetter) {
        oneSuitOpeningChoice(s.bidStrain, s.decided);
        return;
    }
    // 9. Twelve HCP with two aces and a king doubleton, by the rule of twenty-two.
    if (aceCount() >= 2 && kingDoubletonSuit() != '0' && honourTricks >= 2 && hcp == 12 &&
        twentyTwoTest(s, false)) {
        oneSuitOpeningChoice(s.bidStrain, s.decided);
    }
}

// Rules 10 and 11: weak twos in first or second seat, at every level.
void firstSeatWeakTwos(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided || !ourConvention("myTwoWeakBidF") || ourConvention("myACOLF")) return;
    if (s.longSuit == kClubs || hasVoid() || isThirdSeatAfterTwoPasses() || setBalancingFlag() ||
        firstThreeSeatsPassed() || hasTwoOrMoreSingletons()) {
        return;
    }
    const std::int32_t hcp = g.bidderHcp;
    // 10. A good six- or seven-card suit against non-vulnerable opponents.
    if (s.longLength >= 6 && longSuitQualityForVulnerability() && hcp >= 6 && hcp <= 11 &&
        s.losers <= 19 && !theirSideVulnerable()) {
        weakTwoOpeningRule(s.decided, s.bidStrain);
        return;
    }
    // 11. Six cards with the eight or better fourth, nobody having bid.
    if (g.callBidder == kUnset && s.longLength == 6 && longSuitCard(s, 4) >= kEight && hcp >= 6 &&
        hcp <= 11 && s.losers <= 18) {
        weakTwoOpeningRule(s.decided, s.bidStrain);
    }
}

// Rules 12 and 13: twelve with aces and a king, and a 4-3-3-3 with thirteen.
void advancedFlatOpenings(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided || !openingSeat() || ourConvention("myACOLF")) return;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t honourTricks = g.bidderExtraPoints;
    // 12. Twelve HCP with two aces and a king, no singleton king.
    const char singleton = suitWithLength(1);
    const bool noSingletonKing = singleton == kNoStrain || cardOf(singleton, 1) != kKing;
    if (aceCount() >= 2 && kingCount() >= 1 && honourTricks >= 2 && hcp == 12 && noSingletonKing &&
        twentyTwoTest(s, false)) {
        oneSuitOpeningChoice(s.bidStrain, s.decided);
        return;
    }
    // 13. A 4-3-3-3 with thirteen, an ace and every suit headed by an honour.
    if (aceCount() >= 1 && hcp >= 13 && honourTricks >= 1 && countNinesAndTens() >= 1 &&
        !(s.weVulnerable && theirSideVulnerable()) && notFour333() == 0 && topCardCount() == 4) {
        oneSuitOpeningChoice(s.bidStrain, s.decided);
    }
}

}  // namespace

void firstCallLastRules(FirstCallState& s) {
    suitBidOverTheirBid(s);
    fourthSeatOpening(s);
    // 3. Fourth seat: one of a long major with ten playing tricks.
    const bool major = s.longSuit == kSpades || s.longSuit == kHearts;
    if (!s.decided && firstThreeSeatsPassed() && s.longLength >= 6 && major &&
        playingTricksLongSuit() + s.longLength >= 10) {
        s.bid('1', s.longSuitLetter);
    }
    preemptOverJumpShift(s);
    advancedOpenings(s);
    firstSeatWeakTwos(s);
    advancedFlatOpenings(s);
}
