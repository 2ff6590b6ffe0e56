// Long-suit pre-empts and third-seat openings: the pre-emptive openings chosen through the
// long-suit overcall rules, the third-seat three-level pre-empt, the third-seat one-level
// opening on a solid suit, and 1NT at the top of the strong range.
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/bidding/opening/one_suit_opening.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

std::int32_t len(Suit suit) {
    return sharedGlobal().workSuitLengths[suit];
}

void preemptByOvercallRules(FirstCallState& s) {
    chooseOvercall(0, s.bidStrain, s.decided, s.shapeFlag);
}

// Third seat with an opening hand and Drury: the hand opens rather than pre-empts.
bool druryOpeningHand() {
    return isThirdSeatAfterTwoPasses() && sharedGlobal().bidderHcp >= 12 &&
           ourConvention("myDruryF");
}

bool sevenCardMajor() {
    return len(kSpades) >= 7 || len(kHearts) >= 7;
}

}  // namespace

bool longSuitPreempts(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t honourTricks = g.bidderExtraPoints;
    const bool sideControls = hasTwoSideSuitControls();

    // 1. An eight-card suit pre-empts (minors only with a weak hand).
    if (!sideControls &&
        (len(kSpades) >= 8 || len(kHearts) >= 8 || (len(kClubs) >= 8 && hcp <= 10) ||
         (len(kDiamonds) >= 8 && hcp <= 10)) &&
        points >= 4 && points <= 15 && !(g.combinedPoints >= 19 && hasVoid()) &&
        !setBalancingFlag()) {
        preemptByOvercallRules(s);
    }
    // 2. At the Advanced level a strong seven-card suit with aces opens one.
    const bool strongLongSuit =
        !s.decided && !g.keepContractMark && g.levelAdvanced && honourTricks >= 2 && points >= 13 &&
        s.losers <= 12 && s.theirBidder == kUnset && s.longLength >= 7 &&
        longSuitCard(s, 3) >= kJack &&
        (aceCount() >= 2 || (aceCount() == 1 && longSuitCard(s, 1) != kAce)) &&
        !setBalancingFlag() && !isThirdSeatAfterTwoPasses();
    if (strongLongSuit) {
        oneSuitOpeningChoice(s.bidStrain, s.decided);
    } else if (!sideControls && (len(kClubs) >= 7 || len(kDiamonds) >= 7) && points >= 4 &&
               points <= 15 && (!g.levelAdvanced || lengthPointsCount() < 20) &&
               !setBalancingFlag()) {
        // 3. A seven-card minor pre-empts.
        preemptByOvercallRules(s);
    }
    // 4. A seven-card major with the ten fourth and two short suits.
    if (!sideControls && sevenCardMajor() && points >= 10 && points <= 15 &&
        longSuitCard(s, 4) == kTen && (hasTwoOrMoreSingletons() || (hasSingleton() && hasVoid())) &&
        !singletonHonourNotAce()) {
        preemptByOvercallRules(s);
    }
    // 5. A six-card suit after a pass or a bid on our right.
    const bool sixCardSuit =
        len(kSpades) >= 6 || len(kHearts) >= 6 || len(kClubs) >= 6 || len(kDiamonds) >= 6;
    if (!s.decided && !setBalancingFlag() && (s.theirStrain != kUnset || rhoPassCountPositive()) &&
        !sideControls && sixCardSuit && points >= 4 &&
        ((s.longSuit < kClubs && points <= 15) || (s.longSuit >= kClubs && points <= 10)) &&
        !druryOpeningHand()) {
        preemptByOvercallRules(s);
    }
    // 6. Third seat: a seven-card major with the nine fourth and shortness.
    if (!s.decided && !sideControls && sevenCardMajor() && points >= 10 && points <= 15 &&
        isThirdSeatAfterTwoPasses() && longSuitCard(s, 4) >= kNine && g.callBidder == kUnset &&
        (hasTwoOrMoreSingletons() || (hasSingleton() && !singletonHonourNotAce()) ||
         (hasSingleton() && points >= 12) || hasVoid())) {
        preemptByOvercallRules(s);
    }
    // 7. A weak seven-card major in first or second seat.
    if (!s.decided && !sideControls && sevenCardMajor() && hcp <= 10 && points <= 15 &&
        !isThirdSeatAfterTwoPasses() && !setBalancingFlag() && g.callBidder == kUnset) {
        preemptByOvercallRules(s);
    }
    // 8. Third seat at the Advanced level: three of a six-card suit with shortness.
    if (g.levelAdvanced && !s.decided && s.longSuit != 0 && s.theirStrain == kUnset &&
        points <= 15 && !setBalancingFlag() &&
        (len(kSpades) >= 6 || len(kHearts) >= 6 || len(kClubs) >= 6 ||
         (len(kDiamonds) >= 6 && points >= 6 && points <= 10)) &&
        isThirdSeatAfterTwoPasses() && (hasVoid() || hasSingleton()) &&
        longSuitCard(s, 3) >= kJack && !druryOpeningHand()) {
        s.bid('3', s.longSuitLetter);
        g.overcallMark = g.actingLetter;
        raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
        g.bidDecidedFlag = 1;
    }
    bool skipMainOpenings = false;
    // 9. Third seat without ACOL: one of a solid four-card suit in a flat hand.
    if (!s.decided && !ourConvention("myACOLF") && s.longSuit == 0 &&
        (isBalanced() || notFour441() == 0) && rhoPassedSinceMyBid() &&
        queenHeadedSuitTest() != kNoStrain && points >= 12 && honourTricks >= 2 &&
        isThirdSeatAfterTwoPasses()) {
        s.bid('1', queenHeadedSuitTest());
        skipMainOpenings = true;
    }
    // 10. 1NT with a 5-3-3-2 at the top of the strong range, whatever was chosen before.
    if (((ourConvention("myT15_17") && points == 18) ||
         (ourConvention("myT16_18") && points == 19)) &&
        notFive332() == 0 && longSuitCard(s, 2) <= kTen &&
        (s.theirBidLevel == kUnset || s.theirBidLevel == kNoLevel) && s.stoppedSuits >= 3) {
        s.bid('1', kNotrumpLetter);
        setOurSideFlagC();
        skipMainOpenings = true;
    }
    return skipMainOpenings;
}
