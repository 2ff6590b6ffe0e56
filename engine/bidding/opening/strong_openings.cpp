// The opening block's first section: strong hands go to the strong two-level openings (or the
// ACOL strong two), balanced hands open 4NT, 3NT or 2NT by the side's notrump range and
// two-bid style.
#include "engine/bidding/framework/opening_suit_rules.h"
#include "engine/bidding/framework/two_bid_choices.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/core/auction_position.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"

namespace {

bool hcpIn(std::int32_t low, std::int32_t high) {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    return hcp >= low && hcp <= high;
}

bool longSuitIsMajor(const FirstCallState& s) {
    return s.longSuit == kSpades || s.longSuit == kHearts;
}

bool longSuitIsMinor(const FirstCallState& s) {
    return s.longSuit == kClubs || s.longSuit == kDiamonds;
}

// A void, or a singleton that is not a bare king, queen or jack. Only the first singleton is
// judged (spades, hearts, clubs, diamonds), as the shared singleton-honour test judges it: a
// bare king, queen or jack first and a small singleton later count as no useful shortness,
// the same reading the strong-two responses give these words.
bool usefulShortness() {
    return hasVoid() || (hasSingleton() && !singletonHonourNotAce());
}

void bidNotrump(FirstCallState& s, char level) {
    s.bid(level, kNotrumpLetter);
    setOurSideFlagC();
}

// The 2NT ranges, in three orders of testing. Ladders A and C pass a failed range test on to
// the next line; in ladder B the first line that applies answers.
bool ladderA() {
    const bool benjamin = ourConvention("myBenjF");
    if (ourConvention("myTwoStrongBidF") && hcpIn(22, 24)) return true;
    if (!ourConvention("myTwoWeakBidF")) return false;
    if (ourConvention("myT12_14") && !benjamin && hcpIn(20, 22)) return true;
    if (ourConvention("myT15_17") && !benjamin && hcpIn(20, 21)) return true;
    if (ourConvention("myT16_18") && hcpIn(21, 22)) return true;
    return benjamin && hcpIn(21, 22);
}

bool ladderB() {
    const bool benjamin = ourConvention("myBenjF");
    if (setBalancingFlag()) return hcpIn(19, 20);
    if (ourConvention("myT12_14")) return hcpIn(20, 22);
    if (ourConvention("myTwoStrongBidF")) return hcpIn(22, 24);
    if (!ourConvention("myTwoWeakBidF")) return false;
    if (ourConvention("myT15_17") && !benjamin) return hcpIn(20, 21);
    if (ourConvention("myT16_18")) return hcpIn(21, 22);
    return benjamin && hcpIn(21, 22);
}

bool ladderC() {
    const bool benjamin = ourConvention("myBenjF");
    if (ourConvention("myTwoStrongBidF") && hcpIn(22, 24)) return true;
    if (!ourConvention("myTwoWeakBidF")) return false;
    if (ourConvention("myT15_17") && !benjamin &&
        (hcpIn(20, 21) || (hcpIn(22, 22) && notFour333() == 0))) {
        return true;
    }
    if (ourConvention("myT16_18") && hcpIn(21, 22)) return true;
    return benjamin && hcpIn(21, 22);
}

// Enough stoppers for 2NT: all four, or three with a doubleton (all four at the Basic level).
bool stopperGate(const FirstCallState& s) {
    if (sharedGlobal().levelBasic) return s.stoppedSuits == 4;
    return (s.stoppedSuits == 4 && !hasDoubleton()) || (s.stoppedSuits >= 3 && hasDoubleton());
}

// Steps 2 to 8: whether the hand goes to the strong two-level opening; the ACOL strong two and
// the 2NT with a five-card minor are bid here. Answers true for the strong opening.
bool strongHandGates(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const bool weakTwos = ourConvention("myTwoWeakBidF");
    // 2. More than 22 HCP.
    if (hcp > 22) return true;
    // 3. Benjamin strength: an unbalanced hand with a long suit.
    if (ourConvention("myBenjF") && !isBalanced() &&
        ((s.longLength == 5 && hcp >= 21) || (s.longLength >= 6 && hcp >= 19) ||
         (s.longLength >= 7 && hcp >= 17))) {
        return true;
    }
    // 4. The ACOL strong two in the long suit.
    if (s.losers < 10 && ourConvention("myACOLF") && !ourConvention("myBenjF") &&
        strongTwoOpeningValues()) {
        s.bid('2', s.longSuitLetter);
        setOurSideFlagB();
        raiseAlert(g.alert2OpGameF, kAlertStrongTwoOpening);
        g.callAlertFlags[kAlertUntitled17] = 1;
        setOurStrongOpeningMark();
        return false;
    }
    // 5. 2NT with a five-card minor and 22 HCP.
    if (weakTwos && s.losers >= 9 && g.bidderExtraPoints >= 4 && hcp >= 22 && notFive332() == 0 &&
        longSuitIsMinor(s)) {
        bidNotrump(s, '2');
        return false;
    }
    // 6. A balanced or major two-suited hand above 22 points.
    if (weakTwos && g.bidderExtraPoints > 3 && points > 22 &&
        (isBalanced() || isMajorLetter(s.equalTwoSuitTop))) {
        return true;
    }
    const bool longMajorWithShortness =
        s.longLength >= 6 && longSuitIsMajor(s) && longSuitCard(s, 2) >= kTen && usefulShortness();
    // 7. 22 points with a 15-17 notrump: major two-suiters, 4-4-3-2, a long major with shortness.
    if (weakTwos && ourConvention("myT15_17") && points >= 22 &&
        (isMajorLetter(s.equalTwoSuitTop) || notFour432() == 0 || longMajorWithShortness)) {
        return true;
    }
    // 8. Few losers with a long major and shortness.
    return weakTwos && points > 22 && s.losers < 7 && s.longLength > 5 && longSuitIsMajor(s) &&
           longSuitCard(s, 2) >= kTen && usefulShortness();
}

}  // namespace

void strongAndNotrumpOpenings(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    const bool flat = notFour333() == 0;
    // 1. A 4-3-3-3 hand counts one point more while the notrump ranges are tried.
    if (flat) g.bidderPoints += 1;
    // 2 to 9. The strong hands.
    const bool toStrongOpening = strongHandGates(s);
    // Only the 2NT of step 5 can have been bid here (the ACOL strong two names a suit).
    bool keepExtraPoint = !toStrongOpening && s.decided && s.bidStrain == kNotrumpLetter;
    if (toStrongOpening) chooseStrongTwoOpening(s.decided, s.bidStrain);
    auto bidTwoNotrump = [&s, &keepExtraPoint]() {
        bidNotrump(s, '2');
        keepExtraPoint = true;
    };

    const std::int32_t hcp = g.bidderHcp;
    const bool weakTwos = ourConvention("myTwoWeakBidF");
    const bool strongTwos = ourConvention("myTwoStrongBidF");
    const bool weakRange = ourConvention("myT12_14");
    // 10. 4NT with all suits stopped.
    if (!s.decided && s.stoppedSuits == 4 && isBalanced() &&
        ((weakRange && s.longLength < 5 && hcpIn(24, 25)) ||
         (weakTwos && s.longLength < 5 && hcpIn(27, 28)) || (strongTwos && hcpIn(28, 29)))) {
        bidNotrump(s, '4');
    }
    // 11. 3NT with all suits stopped.
    if (!s.decided && s.stoppedSuits == 4 && isBalanced()) {
        bool strength = false;
        if (!g.levelAdvanced && weakRange && s.longLength < 5) {
            strength = hcp >= 21 && g.bidderPoints <= 23;
        } else {
            strength = (weakTwos && s.longLength < 5 && hcp >= 24 && g.bidderPoints <= 26) ||
                       (strongTwos && hcp >= 25 && g.bidderPoints <= 27);
        }
        if (strength) bidNotrump(s, '3');
    }
    if (!s.decided && g.callLevel <= '2') {
        const bool minorLong = longSuitIsMinor(s);
        // 12. 2NT, first form: balanced, or with a five-card minor.
        if (stopperGate(s) &&
            ((isBalanced() && s.longLength <= 4) || (s.longLength == 5 && minorLong) ||
             (notFive422() == 0 && minorLong)) &&
            ladderA()) {
            bidTwoNotrump();
        }
        // 13. 2NT, second form: flat hands, or 5-4-2-2 with a weak long suit.
        if (!s.decided && stopperGate(s) &&
            (flat || notFour432() == 0 || (notFive422() == 0 && longSuitCard(s, 2) < kJack)) &&
            ladderB()) {
            bidTwoNotrump();
        }
        // 14. 2NT in the fourth seat without shortness.
        if (!s.decided && g.callStrain == kNoStrain && s.stoppedSuits == 4 && weakTwos &&
            !hasVoid() && !hasSingleton()) {
            bool inRange = false;
            if (weakRange) {
                inRange = hcpIn(20, 22);
            } else if (ourConvention("myT15_17")) {
                inRange = hcpIn(20, 21);
            } else if (ourConvention("myT16_18")) {
                inRange = hcpIn(21, 22);
            }
            if (inRange && setBalancingFlag() && g.bidderPoints <= 24 &&
                !(g.bidderPoints > 22 && !singletonHonourNotAce()) &&
                !(s.losers < 7 && (twoSuiterBidSuit() != '0' || notFive332() == 0))) {
                bidTwoNotrump();
            }
        }
        // 15. A flat 22-count with all suits stopped opens the strong two-level bid.
        if (!s.decided && g.callStrain == kNoStrain && s.stoppedSuits == 4 && flat && hcp == 22) {
            chooseStrongTwoOpening(s.decided, s.bidStrain);
            keepExtraPoint = true;
        }
        // 16. 2NT, third form: three suits stopped, a flat hand or a five-card minor.
        if (!s.decided && s.stoppedSuits >= 3 && (notFive332() == 0 || flat) &&
            (minorLong || s.longLength == 4) && ladderC()) {
            bidTwoNotrump();
        }
        // 17. 2NT, fourth form: nobody has bid, a balanced hand with the stoppers.
        if (!s.decided && g.callLevel == kNoLevel &&
            (s.stoppedSuits == 4 ||
             (s.stoppedSuits >= 3 && (isThirdSeatAfterTwoPasses() || g.levelAdvanced))) &&
            isBalanced() && ladderA()) {
            bidTwoNotrump();
        }
        // 18. 2NT with a good long minor and doubletons in both majors.
        if (!s.decided && g.levelAdvanced && s.stoppedSuits == 4 && minorLong &&
            notFive422() == 0 && g.workSuitLengths[kSpades] == 2 &&
            g.workSuitLengths[kHearts] == 2 && longSuitCard(s, 3) >= kJack && hcpIn(19, 23)) {
            bidTwoNotrump();
        }
        // 19. Any 2NT of steps 12 to 18 keeps the extra point of a flat hand (see step 20).
    }
    // 20. The flat hand's extra point is taken back.
    if (flat && !keepExtraPoint) g.bidderPoints -= 1;
}
