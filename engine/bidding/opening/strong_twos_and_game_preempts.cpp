// The opening block's second section: strong two-level openings (strong twos, or the strong
// artificial opening with weak twos), game-level pre-empts without an ace, and two one-level
// openings of very shapely hands.
#include "engine/bidding/framework/support_rules.h"
#include "engine/bidding/framework/two_bid_choices.h"
#include "engine/bidding/opening/first_call_state.h"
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

namespace {

bool longSuitIsMajor(const FirstCallState& s) {
    return s.longSuit == kSpades || s.longSuit == kHearts;
}

// Playing tricks: the long suit's length plus its playing tricks.
std::int32_t tricks(const FirstCallState& s) {
    return playingTricksLongSuit() + s.longLength;
}

// The partnership strength part of the playing-strength test, by the notrump range.
bool combinedStrength() {
    const std::int32_t combined = sharedGlobal().combinedPoints;
    return combined >= 26 || (combined == 25 && ourConvention("myT16_18")) ||
           (combined >= 23 && combined <= 25 && ourConvention("myT15_17"));
}

// A long suit of seven with the king second or ten tricks, and the partnership strength.
bool playingStrength(const FirstCallState& s) {
    return s.longLength >= 7 && (longSuitCard(s, 2) == kKing || tricks(s) >= 10) &&
           combinedStrength();
}

// Three aces with shortness and no second four-card suit.
bool controls() {
    return aceCount() >= 3 && (hasSingleton() || hasVoid()) && !hasSecondFourCardSuit();
}

bool flatShape() {
    return notFive332() == 0 || notFour333() == 0 || notFour432() == 0;
}

// Steps 1 to 9. Answers whether they chose the call.
bool strongTwoAndPreemptRules(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const bool strongTwos = ourConvention("myTwoStrongBidF");
    const bool weakTwos = ourConvention("myTwoWeakBidF");
    // 1. Strong twos: great strength or few losers.
    if (!s.decided && strongTwos &&
        (points >= 32 || s.losers < 7 || (points > 22 && s.longSuit != 0))) {
        strongTwoSuitOpening(s.decided, s.bidStrain);
        if (s.decided) return true;
    }
    // 2. Strong twos: playing strength with controls.
    if (!s.decided && strongTwos && playingStrength(s) && controls()) {
        strongTwoSuitOpening(s.decided, s.bidStrain);
        if (s.decided) return true;
    }
    // 3. Game-level pre-empt without an ace: five of a minor, four of a major in third seat.
    const char otherFive = firstOtherFiveCardSuit();
    if (!s.decided && aceCount() == 0 && g.bidderHcp <= 15 && s.losers < 7 &&
        (isMinorLetter(s.longSuitLetter) || (longSuitIsMajor(s) && isThirdSeatAfterTwoPasses())) &&
        (otherFive == '0' || isMinorLetter(otherFive))) {
        s.bid(isMinorLetter(s.longSuitLetter) ? '5' : '4', s.longSuitLetter);
        g.overcallMark = g.actingLetter;
        raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
        return true;
    }
    // 4. Five spades beside longer clubs with few losers: one spade.
    if (!s.decided && weakTwos && s.losers < 7 && s.equalTwoSuitTop == kSpadeLetter &&
        g.workSuitLengths[kSpades] == 5 && otherFive == kClubLetter) {
        s.bid('1', kSpadeLetter);
        return true;
    }
    // 5. Five of a major with eight or nine cards and aces (also over a chosen call).
    const std::int32_t aces = aceCount();
    if (!g.levelBasic && s.losers < 6 && longSuitIsMajor(s) &&
        ((s.longLength == 8 && twoSuiterBidSuit() != '0' && longSuitCard(s, 5) >= kNine &&
          cardOf(otherFive, 3) == kQueen) ||
         (s.longLength >= 8 && longSuitCard(s, 4) >= kNine && aces >= 3) ||
         (s.longLength >= 9 && longSuitCard(s, 4) >= kNine && aces >= 2))) {
        s.bid('5', s.longSuitLetter);
        setOurSideFlagB();
        return true;
    }
    // 6. Weak twos: a strong hand without a void.
    if (!s.decided && weakTwos && !hasVoid() &&
        (points > 24 || (s.losers <= 6 && points >= 23 && !singletonHonourNotAce()) ||
         (s.losers <= 6 && twoSuiterBidSuit() != '0') || (s.losers <= 6 && notFive332() == 0))) {
        chooseStrongTwoOpening(s.decided, s.bidStrain);
        return true;
    }
    // 7. A 4-4-4-1 with few losers opens one of the suit below the singleton.
    if (!s.decided && (s.losers == 5 || s.losers == 6) && weakTwos && notFour441() == 0) {
        const char singleton = suitWithLength(1);
        if (isMajorLetter(singleton)) {
            s.bid('1', kDiamondLetter);
        } else if (singleton == kClubLetter) {
            s.bid('1', kHeartLetter);
        } else {
            s.bid('1', kClubLetter);
        }
        return true;
    }
    // 8. Weak twos: strength or few losers in an unbalanced hand.
    if (!s.decided && weakTwos && !hasVoid() && s.equalTwoSuitTop == '0' &&
        ((points >= 25 || (s.losers <= 6 && points >= 23 && !singletonHonourNotAce())) ||
         (s.losers <= 6 && !flatShape()))) {
        chooseStrongTwoOpening(s.decided, s.bidStrain);
        return true;
    }
    // 9. Weak twos: a long suit with aces, a king and two short suits.
    if (!s.decided && weakTwos && aces >= 2 && kingCount() >= 1 && points > 19 &&
        s.longLength > 7 &&
        (twoOrMoreVoids() ||
         (twoOrMoreSingletons() && !(g.bidderHcp < 17 && singletonHonourNotAce()))) &&
        chooseUnbidSuit() == kNoStrain && twoSuiterBidSuit() == '0') {
        chooseStrongTwoOpening(s.decided, s.bidStrain);
        return true;
    }
    return false;
}

// Steps 10 to 17 under weak twos: the shapes that open the strong two-level bid. Answers
// whether one of them led there.
bool weakTwoStrongOpenings(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided || !ourConvention("myTwoWeakBidF")) return false;
    const bool shortHand = s.losers < 7;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const std::int32_t extra = g.bidderExtraPoints;
    const std::int32_t aces = aceCount();
    const bool strong =
        // 10. A flat hand at the top of the notrump range.
        (notFour333() == 0 &&
         ((hcp >= 23 && ourConvention("myT16_18")) || (hcp >= 22 && ourConvention("myT15_17")))) ||
        // 11. Playing strength with controls.
        (playingStrength(s) && controls()) ||
        // 12. A two-suiter with a void and aces.
        (shortHand && twoSuiterBidSuit() != '0' && hasVoid() &&
         (longSuitCard(s, 2) == kKing || tricks(s) >= 10) && combinedStrength() && aces >= 2) ||
        // 13. A long suit of eleven tricks with a void and aces.
        (shortHand && s.longLength > 6 && tricks(s) >= 11 && hasVoid() && aces >= 2) ||
        // 14. A 5-4 with a void and honour tricks.
        (extra > 3 && points > 21 && shortHand && isFiveFour() && hasVoid()) ||
        // 15. A six-card suit of nine tricks with a void.
        (extra > 3 && points > 23 && shortHand && s.longLength > 5 && tricks(s) >= 9 &&
         hasVoid()) ||
        // 16. Two voids and a good long suit.
        (points > 17 && s.losers < 4 && s.longLength > 6 && longSuitCard(s, 2) >= kQueen &&
         hasTwoVoids()) ||
        // 17. An equal two-suiter with aces.
        (shortHand && s.equalTwoSuitTop != '0' && aces >= 2);
    if (strong) chooseStrongTwoOpening(s.decided, s.bidStrain);
    return strong;
}

}  // namespace

void strongTwosAndGamePreempts(FirstCallState& s) {
    if (strongTwoAndPreemptRules(s)) return;
    const bool strongOpening = weakTwoStrongOpenings(s);
    // 18. A flat hand counts one point more for the three-level and notrump rules.
    if (notFour333() == 0 && !strongOpening) sharedGlobal().bidderPoints += 1;
}
