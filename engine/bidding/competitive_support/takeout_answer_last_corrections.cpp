// The last corrections of the take-out answer: notrump with their suit held, partner's suit
// raised, the jump in notrump with a strong balanced hand, our own minor again, the answers
// withdrawn or passed, and the end after the response's own double.

#include "engine/bidding/competitive_support/takeout_answer_corrections.h"
#include "engine/core/auction_passes.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

namespace {

// The jump in notrump: two notrump, marked as our jump shift.
void jumpInNotrump(SupportContext& c) {
    sharedGlobal().newBidLevel = '2';
    setJumpShift(c.chosenStrain);
}

// The first doubleton is headed by the nine or lower.
bool lowDoubleton() {
    const char doubleton = doubletonSuitChar();
    return doubleton != '0' && cardOf(doubleton, 1) <= kNine;
}

// 3.1 to 3.4: our side has named no suit and their suit is held.
bool notrumpCorrections(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    const char answer = c.chosenStrain;
    // 3.1. Partner's 1NT is passed with no six-card suit.
    if (answer == kNotrumpLetter && g.callLevel == '1' && g.callStrain == kNotrumpLetter &&
        c.longLength <= 5) {
        c.pass();
        return true;
    }
    if (c.ourSuitNamed()) return false;
    // 3.2. Notrump over their suit instead of a higher suit, partner's call below theirs.
    if (!c.theirStrainBlank() && answer > c.ourCallStrain && g.callLevel <= '2' &&
        c.ourCaller == g.callBidder && c.ourCallStrain < c.theirStrain &&
        (isBalanced() || notFive422() == 0) && stopsTheirSuit()) {
        c.chosenStrain = kNotrumpLetter;
        return true;
    }
    // 3.3. Notrump with a balanced 12 to 14 and the shown suits or their suit held.
    const bool shownSuitsHeld =
        (c.stopperScope == 2 && c.theirStrainBlank() && c.stoppedCount == 2) ||
        (!c.theirStrainBlank() && answer < kHeartLetter && stopsTheirSuit());
    if (g.bidderHcp >= 12 && g.bidderHcp <= 14 && shownSuitsHeld && answer < c.ourCallStrain &&
        g.callLevel == '1' && c.ourCaller == g.callBidder && isBalanced() && c.longLength <= 4) {
        c.chosenStrain = kNotrumpLetter;
        return true;
    }
    // 3.4. Notrump instead of a minor below their suit, with a double stopper; over their
    // two-level call, a jump.
    if (g.bidderPoints >= 13 && !c.theirStrainBlank() && answer < c.theirStrain &&
        answer <= kDiamondLetter && c.ourBidStrain <= kDiamondLetter && isPartner(c.ourBidder) &&
        g.callLevel <= '3' && !isPartner(g.callBidder) && !shortSomewhere() && c.longLength <= 6 &&
        doubleStopperInTheirSuit()) {
        c.chosenStrain = kNotrumpLetter;
        if (g.callLevel == '2') {
            setJumpShift(kNotrumpLetter);
            g.newBidLevel = '3';
        }
        return true;
    }
    return false;
}

// 3.5 to 3.9: partner's suit noted, their bids passed, notrump and the long suit over partner's
// calls, partner's major raised, spades instead of hearts.
bool raisesAndPasses(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    const char answer = c.chosenStrain;
    // 3.5. Partner's two-level suit, four cards and the values: it becomes our suit.
    if (c.longLength <= 5 && answer == c.ourCallStrain && !c.theirStrainBlank() &&
        c.callSuitLength >= 4 && ourSavedCallA(kCallLevel) == '2' && isBidder(c.ourBidder) &&
        currentCallByOpponent() && g.callLevel == '2' && g.combinedPoints >= 16) {
        raiseOurHighestSuitBid(answer);
        return true;
    }
    // 3.6. Pass below their bid, or pass their suit with a double stopper and a minimum.
    if ((theirSideBidFlag() && answer < g.callStrain && g.callLevel >= '2') ||
        (c.longLength <= 5 && answer == kNotrumpLetter && g.bidderHcp <= 14 &&
         !c.theirStrainBlank() && doubleStopperInTheirSuit() &&
         theirHighestSuitBid() != kNoStrain)) {
        c.pass();
        return true;
    }
    // 3.7.1 and 3.7.2. Our major at the four level is not bid on with a five-card suit.
    const bool ourMajorAtFour = g.callLevel >= '4' && answer == c.ourTopSuit && c.longLength <= 5 &&
                                !c.theirStrainBlank() && g.combinedPoints <= 18 &&
                                isMajorLetter(c.ourTopSuit);
    if (ourMajorAtFour && ourSideMadeJumpBid()) {
        c.pass();
        return true;
    }
    if (ourMajorAtFour && !isPartner(g.callBidder) && !isDoubledMark(g.callBidder)) {
        c.pass();
        return true;
    }
    // 3.7.3. Notrump over partner's two-level suit with two cards in it and their suit held.
    if (g.callLevel == '2' && isBidder(ourSeatMark()) && isPartner(g.callBidder) &&
        answer <= c.ourCallStrain && c.callSuitLength <= 2 && stopsTheirSuit()) {
        c.chosenStrain = kNotrumpLetter;
        return true;
    }
    // 3.7.4. A good six-card suit rather than notrump over partner's one-level call.
    if (g.callLevel == '1' && answer == kNotrumpLetter && c.callSuitLength <= 2 &&
        theirSideBidFlag() && c.longLength >= 6 && cardOf(c.longSuitLetter, 2) >= kJack) {
        c.chosenStrain = c.longSuitLetter;
        return true;
    }
    // 3.8. Partner's one-level major raised rather than notrump with a short suit.
    if (g.levelAdvanced && g.callLevel == '1' && answer == kNotrumpLetter &&
        c.callSuitLength == 3 && isMajorLetter(c.ourCallStrain) && currentSuitCard(1) >= kJack &&
        (hasSingleton() || lowDoubleton()) && !ourConvention("myACOLF")) {
        c.raise(c.ourCallStrain);
        return true;
    }
    // 3.9. Four spades rather than three hearts over a two-level call not partner's.
    if (answer == kHeartLetter && atMost(3, kHeartLetter) && c.ourBidStrain <= 'g' &&
        g.callLevel == '2' && !isPartner(g.callBidder) && !isDoubledMark(g.callBidder) &&
        lengthOf(kSpadeLetter) >= 4 && c.theirStrain != kSpadeLetter &&
        (g.callStrain == kSpadeLetter || g.callStrain == kNotrumpLetter ||
         c.ourBidStrain <= g.callStrain)) {
        c.chosenStrain = kSpadeLetter;
        return true;
    }
    return false;
}

// 3.10 to 3.14: notrump with a five-four hand, a pass after partner's overcall, partner's major
// raised with good cards, and the jump in notrump.
bool strongerHandCorrections(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    const char answer = c.chosenStrain;
    const bool acol = ourConvention("myACOLF");
    // 3.10. Notrump with a five-card major and the shown suits held, the hand not suited to it.
    if (!c.ourSuitNamed() && g.callLevel == '1' && c.theirStrainBlank() &&
        answer < c.ourCallStrain && c.ourCallStrain != kNotrumpLetter &&
        c.ourCaller == g.callBidder && c.ourCallStrain >= kHeartLetter && isFiveFour() != 0 &&
        isMajorLetter(c.longSuitLetter) && c.longSuitLetter != c.ourCallStrain &&
        c.stopperScope == 2 && c.stoppedCount == 2 && !hasVoid() &&
        (doubletonSuitChar() != '0' || suitWithLength(1) == c.ourCallStrain) &&
        cardOf(c.longSuitLetter, 2) <= kTen && cardOf(c.longSuitLetter, 1) <= kQueen &&
        (!acol || g.bidderHcp == 15 || g.bidderHcp == 16)) {
        c.chosenStrain = kNotrumpLetter;
        return true;
    }
    // 3.11. Pass partner's call after partner's overcall with few values.
    if (c.ourSuitNamed() && isPartner(g.overcallMark) && c.callSuitLength >= 1 &&
        isPartner(g.callBidder) && g.combinedPoints <= 16 && theirSeatMark() != kUnset) {
        c.pass();
        return true;
    }
    // 3.12. Partner's one-level major raised with a good second card and an unbalanced hand.
    const bool goodSpades = g.callStrain == kSpadeLetter && cardOf(kSpadeLetter, 2) >= kQueen &&
                            atMost(3, kHeartLetter);
    const bool goodHearts = g.callStrain == kHeartLetter && cardOf(kHeartLetter, 2) >= kQueen &&
                            atMost(3, kSpadeLetter);
    if (g.levelAdvanced && !c.ourSuitNamed() && c.callSuitLength == 3 &&
        (goodSpades || goodHearts) && answer <= kDiamondLetter && g.callLevel == '1' &&
        g.bidderPoints <= 16 && !isBalanced() && !acol) {
        c.raise(c.ourCallStrain);
        return true;
    }
    // 3.13. With 16 and a 4-3-3-3 minor hand, every suit held: the jump in notrump under Acol,
    // else 3.14 decides.
    if (!c.ourSuitNamed() && g.bidderHcp == 16 && c.ourBidStrain <= 'g' &&
        answer == kNotrumpLetter && isMinorLetter(c.longSuitLetter) && notFour333() == 0 &&
        g.callLevel == '1' && c.ourCallStrain <= 'g' && stoppedSuitCount(true) == 4 && acol) {
        jumpInNotrump(c);
        return true;
    }
    // 3.14. The jump in notrump with 16 to 18 balanced under Acol, the opponents silent.
    if (!c.ourSuitNamed() && g.bidderHcp >= 16 && g.bidderHcp <= 18 &&
        (notFour333() == 0 || (g.bidderHcp >= 17 && isBalanced())) && answer == kNotrumpLetter &&
        c.ourCallStrain != kNotrumpLetter && c.callSuitLength <= 3 && c.theirStrainBlank() &&
        g.callLevel == '1' && acol) {
        jumpInNotrump(c);
        return true;
    }
    return false;
}

// 3.15 and 3.16, with no suit of ours named: the answer over partner's one-level call kept,
// turned back into our own minor, withdrawn, or notrump turned into our long minor.
bool oneLevelAnswerCorrections(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.ourSuitNamed()) return false;
    const char answer = c.chosenStrain;
    const bool overPartnersOneLevelSuit = answer > c.ourBidStrain && g.callLevel == '1' &&
                                          g.callStrain != kNotrumpLetter && g.bidderPoints <= 16;
    if (c.callSuitLength <= 3) {
        // 3.15.1.
        if (answer > g.callStrain && overPartnersOneLevelSuit) return true;
        // 3.15.2.
        if (((c.ourBidStrain == kDiamondLetter && lengthOf(kDiamondLetter) >= 5) ||
             (c.ourBidStrain == kClubLetter && lengthOf(kClubLetter) >= 5)) &&
            overPartnersOneLevelSuit) {
            c.chosenStrain = c.ourBidStrain;
            if (ourHighestSuitBid() != kNoStrain) raiseOurHighestSuitBid(kNoStrain);
            return true;
        }
    }
    // 3.16.1. The answer is withdrawn; the later rules choose.
    if (overPartnersOneLevelSuit && answer != c.ourCallStrain) {
        c.decided = 0;
        return true;
    }
    // 3.16.2. Notrump becomes the long minor with 12 to 15, unless a balanced weak notrump.
    if (answer == kNotrumpLetter && c.longLength >= 5 && isMinorLetter(c.longSuitLetter) &&
        g.callLevel == '1' && g.callStrain != kNotrumpLetter && g.bidderHcp >= 12 &&
        g.bidderHcp <= 15) {
        const bool minorToBid =
            c.longSuitLetter == kDiamondLetter || c.longLength >= 6 || ourConvention("myACOLF");
        const bool weakNotrump = g.bidderHcp <= 14 && isBalanced() && !ourConvention("myT12_14");
        if (minorToBid && !weakNotrump) c.chosenStrain = c.longSuitLetter;
        return true;
    }
    return false;
}

// 3.17: passes with few values over their calls and over an opponent's double.
bool passesOverTheirCalls(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool theirCall = currentCallByOpponent();
    // 3.17.1.
    if (g.combinedPoints <= 12 && c.ourTopSuit <= 'g' && c.callSuitLength <= 5 && theirCall &&
        partnerIsPassedHand()) {
        return true;
    }
    // 3.17.2.
    if (g.callLevel >= '3' && c.ourSuitNamed() && g.combinedPoints <= 14 && c.ourCallLevel == '2' &&
        c.ourBidLevel == '1' && c.callSuitLength <= 5 && theirCall && partnerIsPassedHand() &&
        isBidder(ourSeatMark())) {
        return true;
    }
    // 3.17.3.
    const char answer = c.chosenStrain;
    const bool theirSuitAnswered =
        (answer == theirSavedCallA(kCallStrain) || answer == c.theirStrain) && c.ourSuitNamed() &&
        g.combinedPoints <= 15 && c.ourCallLevel == '2' && c.ourBidLevel == '1' &&
        c.callSuitLength <= 5 && theirCall && isBidder(ourSeatMark());
    const bool ownSuitAfterTheirDouble =
        g.callLevel == '1' && isPartner(c.ourCaller) && c.callSuitLength <= 1 &&
        c.longLength >= 5 && playingTricksLongSuit() + c.longLength >= 7 &&
        c.longSuitLetter == c.ourBidStrain && c.ourBidStrain <= 'g' && theirSideBidFlag();
    return theirSuitAnswered || (anOpponentHasDoubled() && g.callBidder == kDoubledMark &&
                                 g.callStrain == c.ourCallStrain && !ownSuitAfterTheirDouble);
}

// 3.18 to 3.20: partner's two-level suit raised with a weak hand, the game raise of partner's
// major, our long suit kept, and passes below their suit.
bool twoLevelCorrections(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    const char answer = c.chosenStrain;
    const bool theirCall = currentCallByOpponent();
    // 3.18.
    if (!c.ourSuitNamed() && c.longLength <= 4 && answer != c.ourBidStrain && g.callLevel == '2' &&
        answer < g.callStrain && g.combinedPoints <= 13 && c.ourCallLevel == '2' &&
        c.ourBidLevel == '1' && isBidder(c.ourBidder) && isPartner(c.ourCaller) &&
        c.callSuitLength >= 3 && theirCall && ourSeatMark() == kUnset &&
        answer < theirHighestSuitBid() && !shortSomewhere()) {
        c.raise(c.ourCallStrain);
        return true;
    }
    // 3.19.1. The game raise of partner's two-level major with a fit and 17 to 21.
    if (c.longLength <= 5 && c.ourBidStrain <= 'g' && isMinorLetter(c.longSuitLetter) &&
        c.callSuitLength >= 3 && g.callLevel <= '3' && isMajorLetter(c.ourCallStrain) &&
        ourSeatMark() == kUnset && majorOrNotrump(answer) && g.combinedPoints >= 17 &&
        g.combinedPoints <= 21 && c.ourCallLevel == '2' && g.callBidder != kDoubledMark &&
        !partnerMadeJumpShift() && theirHighestSuitBid() != kNoStrain &&
        atMost(1, c.theirBidStrain)) {
        c.raise('4', c.ourCallStrain);
        setOurJumpBid();
        return true;
    }
    const bool afterPartnersTwoLevelCall = !c.ourSuitNamed() && c.ourCallLevel == '2' &&
                                           c.ourBidLevel == '1' && c.callSuitLength <= 3 &&
                                           theirCall;
    // 3.19.2. Our six-card suit kept over their two-level call with their suit well held.
    if (answer == c.longSuitLetter && c.longLength >= 6 && g.callLevel == '2' &&
        c.longSuitLetter < g.callStrain && g.combinedPoints >= 15 && afterPartnersTwoLevelCall &&
        theirSeatMark() != kUnset && theirHighestSuitBid() != kNoStrain &&
        (doubleStopperInTheirSuit() ||
         (lengthOf(c.theirBidStrain) == 1 && cardOf(c.theirBidStrain, 1) == kAce))) {
        return true;
    }
    // 3.19.3. Pass rather than answer below their suit.
    if ((g.callLevel >= '3' || (g.callLevel == '2' && answer < g.callStrain)) &&
        g.combinedPoints <= 18 && afterPartnersTwoLevelCall && ourSeatMark() == kUnset &&
        answer < theirHighestSuitBid()) {
        c.pass();
        return true;
    }
    // 3.20. Pass a passed partner's call below their suit with few values.
    if (c.ourCallLevel >= '3' && c.ourSuitNamed() && !c.theirStrainBlank() &&
        c.ourCaller != g.callBidder && c.ourCallStrain < c.theirStrain && g.combinedPoints <= 12 &&
        partnerIsPassedHand()) {
        c.pass();
        return true;
    }
    return false;
}

// 3.21 to 3.27: our long minor, notrump and passes over partner's call after their bid.
bool longMinorCorrections(SupportContext& c) {
    const AGlobal& g = sharedGlobal();
    const char answer = c.chosenStrain;
    const bool longMinor = isMinorLetter(c.longSuitLetter) && c.longLength >= 5;
    // 3.21. Our five-card minor rather than a shorter minor.
    if (!c.ourSuitNamed() && c.ourBidStrain <= kDiamondLetter && !c.theirStrainBlank() &&
        g.combinedPoints >= 15 && answer != c.longSuitLetter && answer < c.ourCallStrain &&
        longMinor && g.callLevel == '1' && c.ourCaller != g.callBidder &&
        g.callBidder != kDoubledMark && theirSeatMark() != kUnset && isMinorLetter(answer) &&
        lengthOf(answer) < 5) {
        c.chosenStrain = c.longSuitLetter;
        return true;
    }
    // 3.22. Pass with a minimum and their suit not held.
    if (!c.ourSuitNamed() && !c.theirStrainBlank() && g.bidderHcp <= 13 &&
        answer < c.ourCallStrain && longMinor && g.callLevel == '1' &&
        g.callBidder != kDoubledMark && theirSeatMark() != kUnset && !hasVoid() &&
        !stopsTheirSuit()) {
        c.pass();
        return true;
    }
    // 3.23. Notrump with both minors balanced, the opponents silent.
    if (!c.ourSuitNamed() && g.callLevel == '1' && c.theirStrainBlank() &&
        answer < c.ourCallStrain && isMajorLetter(c.ourCallStrain) && c.ourCaller == g.callBidder &&
        isBalanced() && lengthOf(kClubLetter) == 4 && lengthOf(kDiamondLetter) == 4 &&
        g.bidderHcp <= 14 && !partnerIsPassedHand()) {
        c.chosenStrain = kNotrumpLetter;
        return true;
    }
    // 3.24. Pass partner's suit after their higher bid, partner a passed hand.
    if (!c.ourSuitNamed() && !c.theirStrainBlank() && g.bidderHcp <= 14 &&
        answer == c.ourCallStrain && g.callLevel == '1' && c.ourCallStrain < g.callStrain &&
        !isPartner(g.callBidder) && !isBidder(g.callBidder) && g.callBidder != kDoubledMark &&
        theirSideBidFlag() && partnerIsPassedHand()) {
        c.pass();
        return true;
    }
    // 3.25. Notrump with a 5-4-2-2 minor hand over partner's major.
    if (!c.ourSuitNamed() && g.callLevel == '1' && answer < kHeartLetter && c.theirStrainBlank() &&
        c.ourCaller == g.callBidder && isMajorLetter(c.ourCallStrain) &&
        isMinorLetter(c.longSuitLetter) && notFive422() == 0 && c.callSuitLength <= 2 &&
        g.bidderHcp <= 13 && !partnerIsPassedHand()) {
        c.chosenStrain = kNotrumpLetter;
        return true;
    }
    // 3.26. Notrump over their two-level bid with their suit held.
    if (c.ourTopSuit <= 'g' && g.callLevel == '2' && g.callStrain != kNotrumpLetter &&
        !isBidder(c.ourCaller) && answer > c.ourTopSuit && !c.theirStrainBlank() &&
        c.ourCaller != g.callBidder && c.callSuitLength <= 4 && g.bidderHcp <= 13 &&
        !partnerIsPassedHand() && !c.theirStrainRepeated() && stopsTheirSuit() &&
        theirSeatMark() != kUnset) {
        c.chosenStrain = kNotrumpLetter;
        return true;
    }
    // 3.27. Pass below their suit with a minimum and their suit held.
    if (!c.ourSuitNamed() && g.bidderHcp <= 13 && !c.theirStrainBlank() &&
        answer < c.ourCallStrain && answer < g.callStrain && g.callLevel >= '2' &&
        !isPartner(g.callBidder) && longMinor && g.callBidder != kDoubledMark &&
        theirSeatMark() != kUnset && !hasVoid() && stopsTheirSuit()) {
        c.pass();
        return true;
    }
    return false;
}

}  // namespace

void takeoutLastCorrections(SupportContext& c) {
    if (c.decided) {
        // 3.1 to 3.4.
        if (notrumpCorrections(c)) return;
        // 3.5 to 3.9.
        if (raisesAndPasses(c)) return;
        // 3.10 to 3.14.
        if (strongerHandCorrections(c)) return;
        // 3.15 and 3.16.
        if (oneLevelAnswerCorrections(c)) return;
        // 3.17.
        if (passesOverTheirCalls(c)) {
            c.pass();
            return;
        }
        // 3.18 to 3.20.
        if (twoLevelCorrections(c)) return;
        // 3.21 to 3.27.
        if (longMinorCorrections(c)) return;
    }
    // 3.28. After the response's own double nothing more is recorded.
    if (c.takeoutDoubledMark) c.ended = true;
}
