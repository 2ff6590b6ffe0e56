// The closing section of the first call, met by every path that has neither passed nor
// returned: a one-level suit over a low call, the restart of a side sent back to its first
// call, the penalty double, a one-level opening without weak twos, the immediate pass, the
// third-seat opening and a fourth-seat one spade.
#include "engine/bidding/framework/opening_suit_rules.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/bidding/opening/one_suit_opening.h"
#include "engine/bidding/opening/penalty_double.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

std::int32_t len(Suit suit) {
    return sharedGlobal().workSuitLengths[suit];
}

// 1. One of the long suit over a low call, after a pass on our right.
void oneLevelOverLowCall(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    if (s.decided) return;
    const bool suitQualifies =
        (s.longLength >= 5 && (s.longSuit == kSpades || s.longSuit == kHearts)) ||
        (s.longLength >= 4 && longSuitCard(s, 3) == kQueen && longSuitCard(s, 4) >= kTen) ||
        s.longSuit == kClubs || s.longSuit == kDiamonds;
    if (!suitQualifies || !rhoPassedSinceMyBid() || g.callLevel > '2' || g.bidderPoints < 10 ||
        g.bidderExtraPoints < 2 || s.longSuitLetter == s.theirStrain ||
        s.longSuitLetter == s.ourBid[kCallStrain]) {
        return;
    }
    const bool room =
        (g.callStrain < s.longSuitLetter && g.callLevel == '1' && !setBalancingFlag()) ||
        (g.callLevel == '2' && s.longSuitLetter == kSpadeLetter) ||
        (isThirdSeatAfterTwoPasses() && g.bidderHcp >= 11);
    if (room) s.bid('1', s.longSuitLetter);
}

// 2. A side sent back to its first call raises its own major or notrump with support.
void restartHandling(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    s.restartCleared = false;
    if (!g.auctionFlagA) return;
    ourLastBid(s.ourBid);
    const char strain = s.ourBid[kCallStrain];
    // The strain test lets notrump through with the majors, but the support is counted in the
    // suit of our last bid, and notrump names no suit: the seat holds no cards of it (as the
    // length reader answers 0 for notrump), so after our notrump nothing is raised here.
    if (!s.decided && strain > 'g' && strain <= kNotrumpLetter && lengthInOurLastBidSuit() >= 3 &&
        !ourConvention("myACOLF")) {
        s.decided = 1;
        s.bidStrain = strain;
        raiseOurHighestSuitBid(s.bidStrain);
    }
    if (s.decided) {
        g.auctionFlagA = 0;
        g.auctionCharsA[1] = s.ourBid[kCallLevel];
        g.auctionCharsA[2] = s.ourBid[kCallStrain];
        g.auctionCharsA[3] = s.ourBid[kCallLetter];
        g.auctionFlagD = 0;
        s.restartCleared = true;
    }
}

// 6. Third seat with eleven or more points.
void thirdSeatOpening(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    // Not on the third deal of a Chicago set (NY option off) with a minimum.
    if (g.scoringMode && g.chicagoState[1] == 3 && !g.optNY && g.bidderHcp <= 12) return;
    // 6.1 ACOL, unless a weak major two-suiter.
    const char twoSuitTop = s.equalTwoSuitTop;
    if (ourConvention("myACOLF") &&
        (twoSuitTop == '0' || (isMajorLetter(twoSuitTop) && cardOf(twoSuitTop, 1) >= kQueen &&
                               cardOf(twoSuitTop, 2) >= kTen))) {
        chooseOpeningSuit(s.decided, s.bidStrain);
        return;
    }
    // 6.2 A good major of five, or of four headed by the queen with the ten third.
    const bool major = s.longSuit == kSpades || s.longSuit == kHearts;
    if (major &&
        ((s.longLength == 5 && longSuitCard(s, 1) >= kQueen && longSuitCard(s, 2) >= kTen) ||
         (s.longLength == 4 && longSuitCard(s, 1) >= kQueen && longSuitCard(s, 3) >= kTen))) {
        oneSuitOpeningChoice(s.bidStrain, s.decided);
        return;
    }
    // 6.3 Four spades in a 4-4-3-2 or twelve HCP; a 4-4-4-1 short in spades opens a diamond.
    if (notFour441() != 0) {
        if ((notFour432() == 0 && len(kSpades) == 4) || g.bidderHcp >= 12) {
            oneSuitOpeningChoice(s.bidStrain, s.decided);
        }
    } else if (len(kSpades) == 1) {
        s.bid('1', kDiamondLetter);
    } else {
        oneSuitOpeningChoice(s.bidStrain, s.decided);
    }
}

}  // namespace

void firstCallClosingSection(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    oneLevelOverLowCall(s);
    restartHandling(s);
    if (s.decided) return;
    // 3. The penalty double of a low contract or of 3NT.
    const bool lowContract = s.theirBidLevel == kUnset || s.theirBidLevel <= '2';
    if (lowContract || (s.theirBidLevel == '3' && s.theirBidStrain == kNotrumpLetter)) {
        std::int32_t kind = 0;
        considerPenaltyDouble(kind, s.decided);
        if (s.decided) return;
    }
    // 4. Without weak twos, a five-card suit opens at the one level.
    if (!g.levelBasic && !ourConvention("myTwoWeakBidF") && s.longLength >= 5 && s.losers <= 13 &&
        s.theirBidder == kUnset && !ourConvention("myACOLF") && !isThirdSeatAfterTwoPasses() &&
        !setBalancingFlag()) {
        oneSuitOpeningChoice(s.bidStrain, s.decided);
    }
    // 5. The immediate pass over their notrump or a high minor.
    if (!s.decided &&
        ((s.theirBidLevel >= '2' && s.theirBidLevel <= '9' && s.theirBidStrain == kNotrumpLetter &&
          !g.auctionFlagD && g.overcallMark == kUnset) ||
         (s.theirSavedLevel >= '3' && s.theirSavedLevel <= '9' && isMinorLetter(s.bidStrain)))) {
        g.overcallMark = kUnset;
        s.passNow = true;
        return;
    }
    // 6. Third seat with eleven or more points.
    if (!s.decided && g.bidderPoints >= 11 && isThirdSeatAfterTwoPasses()) thirdSeatOpening(s);
    // 7. Fourth seat: one spade with six good spades.
    if (!s.decided && firstThreeSeatsPassed() && len(kSpades) >= 6) {
        g.curSuit = kSpades;
        if (workRank(kSpades, 1) >= kKing && workRank(kSpades, 2) >= kQueen) {
            s.bid('1', kSpadeLetter);
        }
    }
}
