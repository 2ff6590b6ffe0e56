// The openings of hands with 14 or more points: the weak 1NT, the four-level major pre-empt,
// the strong long-suit openings, Benjamin two clubs, and otherwise the one-level suit; at the
// Basic level a four-card minor.
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/framework/opening_suit_rules.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/bidding/opening/first_call_tests.h"
#include "engine/bidding/opening/notrump_range.h"
#include "engine/bidding/opening/one_suit_opening.h"
#include "engine/core/auction_position.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"

namespace {

std::int32_t len(Suit suit) {
    return sharedGlobal().workSuitLengths[suit];
}

// Rules 1 to 6, for a hand with the points to open.
void openWithValues(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const std::int32_t tricks = playingTricksLongSuit() + s.longLength;
    // 1. The weak notrump: 12-14 HCP, no five-card major, a notrump shape.
    if (s.theirBidder == kUnset && ourConvention("myT12_14") && hcp >= 12 && hcp <= 14 &&
        len(kSpades) <= 4 && len(kHearts) <= 4 &&
        (notFive332() == 0 || notFour333() == 0 || weakNotrumpShapeCheck() ||
         weakNotrumpSuitCheck())) {
        s.bid('1', kNotrumpLetter);
        setOurSideFlagC();
        return;
    }
    // 2. Not vulnerable, four of a seven-card major with ten tricks and no shortness.
    if (!s.weVulnerable && hcp >= 10 && hcp <= 15 && s.theirBidder == kUnset && s.longSuit != 0 &&
        s.longSuit < kClubs && s.longLength >= 7 && tricks >= 10 && !hasVoid() && !hasSingleton()) {
        s.bid('4', s.longSuitLetter);
        g.overcallMark = g.actingLetter;
        raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
        return;
    }
    // 3. Third seat: a long ace-headed suit with a void and aces.
    if (!s.decided && s.theirStrain == kUnset && s.longLength >= 7 && !hasTwoSideSuitControls() &&
        longSuitCard(s, 1) == kAce && tricks >= 9 && points >= 16 && points <= 18 &&
        aceCount() >= 2 && hasVoid() && isThirdSeatAfterTwoPasses()) {
        chooseOvercall(0, s.bidStrain, s.decided, s.shapeFlag);
        return;
    }
    // 4. ACOL: Benjamin two clubs with A-K-Q-J-x-x and two doubletons; else the ACOL choice.
    if (ourConvention("myACOLF")) {
        if (ourConvention("myBenjF") && s.longLength == 6 && longSuitCard(s, 4) == kJack &&
            stoppedSuitCount(true) >= 3 && hasTwoDoubletons()) {
            raiseAlert(g.alert2OpGameF, kAlertTwoClubGameForce);
            s.bid('2', kClubLetter);
            setSideMarkAtFirstCall();
            return;
        }
        chooseOpeningSuit(s.decided, s.bidStrain);
        return;
    }
    // 5. A solid eight-card suit with eleven tricks goes through the long-suit rules.
    if (!s.decided && s.theirStrain == kUnset && s.longLength >= 8 && !hasTwoSideSuitControls() &&
        longSuitCard(s, 1) == kAce && tricks >= 11 && points >= 15 && points <= 18 &&
        !setBalancingFlag()) {
        chooseOvercall(0, s.bidStrain, s.decided, s.shapeFlag);
        return;
    }
    // 6. Otherwise one of a suit.
    oneSuitOpeningChoice(s.bidStrain, s.decided);
}

}  // namespace

void mainOpenings(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided || g.keepContractMark) return;
    const bool values = (!g.levelBasic || g.bidderExtraPoints >= 2) && g.bidderPoints >= 14;
    if (values && !setBalancingFlag()) {
        openWithValues(s);
        return;
    }
    // 7. At the Basic level without the honour tricks: one of a four-card minor.
    if (!g.keepContractMark && g.bidderPoints >= 14 && (len(kClubs) >= 4 || len(kDiamonds) >= 4) &&
        !setBalancingFlag()) {
        fourCardMinorOpening(s.bidStrain, s.decided);
    }
}
