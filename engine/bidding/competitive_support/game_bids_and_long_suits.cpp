// Partner's call in their strain, game bids and long suits: our suit to game after partner's cue
// bid, the cue bid with a long major, our own major over partner's minor, notrump or a new suit
// over partner's 1NT, the double of a contract short of tricks, raises by level, and the long
// suit or notrump of a strong hand.

#include "engine/bidding/competitive_support/stage_small_tests.h"
#include "engine/bidding/competitive_support/support_context.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

namespace {

// The range test without the 5-3-3-2 case: above our 1NT opening range.
bool aboveOurNotrumpRangeStrict() {
    const AGlobal& g = sharedGlobal();
    if (ourConvention("myT12_14")) return g.bidderHcp == 17 || g.bidderHcp == 18;
    if (ourConvention("myT16_18")) return g.bidderHcp == 19 || g.bidderHcp == 20;
    return ourConvention("myT15_17") && (g.bidderHcp == 18 || g.bidderHcp == 19);
}

// Rule 1: our suit to game after partner's call in their strain. False when it does not apply.
bool ourSuitAfterPartnersCue(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    const char top = c.ourTopSuit;
    if (c.ourCallStrain != c.theirStrain || !c.ourSuitNamed()) return false;
    const bool major = isMajorLetter(top);
    const bool levelAllows =
        major ? g.callLevel <= '3' || (g.callLevel == '4' && g.callStrain < top)
              : g.callLevel <= '4' || (g.callLevel == '5' && g.callStrain < top);
    if (!levelAllows) return false;
    if (partnerIsPassedHand() && g.combinedPoints < 15) {
        if (isPartner(g.callBidder)) {
            g.newBidLevel = '1';
        } else {
            g.keepContractMark = 1;
        }
    } else if (!g.levelAdvanced || g.combinedPoints >= (major ? 15 : 18)) {
        if (major && g.callLevel <= '3') {
            g.newBidLevel = '4';
        } else if (!major && g.callLevel <= '4') {
            g.newBidLevel = '5';
        } else {
            g.newBidLevel = '1';
        }
    } else {
        g.newBidLevel = '1';
    }
    c.bid(top);
    return true;
}

// Rule 4: our suit after partner's three-level call over their weak jump overcall.
bool ourSuitOverWeakJumpOvercall(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    const char jumper = g.weakJumpOvercallLetter();
    if (c.ourCallLevel != '3' || c.theirStrainBlank() || !c.ourSuitNamed() || isPartner(jumper) ||
        isBidder(jumper) || jumper == kUnset ||
        !(g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < c.ourTopSuit))) {
        return false;
    }
    g.newBidLevel = '1';
    if (g.bidderHcp >= 13 && isMinorLetter(c.ourTopSuit) && c.stopperScope == 3 &&
        c.stoppedCount == 4 && isBalanced() && c.longLength <= 4 && doubleStopperInTheirSuit()) {
        c.bid(kNotrumpLetter);
    } else if ((isPartner(g.callBidder) && c.callSuitLength < 5 && g.combinedPoints < 15) ||
               (g.callLevel > '2' &&
                (!isPartner(g.callBidder) || c.callSuitLength < 5 || g.combinedPoints < 16 ||
                 lengthOf(c.theirBidStrain) >= 2))) {
        c.pass();
    } else {
        c.bid(c.ourTopSuit);
    }
    return true;
}

// Rule 10: a strong hand after partner's call: a double, else notrump by stoppers.
void strongHandAfterPartnersCall(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (!stopsTheirSuitMode0() || c.longLength >= 7 || c.longSuit == kSpades ||
        c.longSuit == kHearts || g.callLevel > '3') {
        if (g.callLevel >= '2' && !isPartner(g.callBidder) && !isBidder(g.callBidder)) {
            c.doubleHere();
        }
        return;
    }
    const bool notrumpShape = g.bidderHcp >= 19 && c.callSuitLength <= 3 && !hasVoid() &&
                              c.longLength <= 6 && equalTwoSuiterTopSuit() == '0' &&
                              c.ourCallLevel == '1' && g.callLevel == '1';
    const std::int32_t stopped = stoppedSuitCount(true);
    if (notrumpShape && stopped == 3) {
        c.bid('3', kNotrumpLetter);
    } else if (notrumpShape && stopped >= 3 && !c.theirStrainBlank() && stopsTheirSuit() &&
               !hasSingleton()) {
        setJumpShift(kNotrumpLetter);
        c.bid('2', kNotrumpLetter);
    } else {
        c.bid('1', kNotrumpLetter);
    }
}

// Rules 13 and 14: the long suit, notrump, or a raise when the bidder holds the seat mark.
void longSuitOrNotrump(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    const bool noSuitNamed = !c.ourSuitNamed();
    const bool longSuitTest = c.ourCallLevel == '1' && c.theirStrainBlank()
                                  ? noSuitNamed && c.longLength >= 6
                                  : c.ourCallStrain == c.theirStrain &&
                                        isPartner(g.callBidder) && noSuitNamed &&
                                        c.longLength >= 6;
    const bool notAfterTheirNotrumpDoubled =
        !(c.theirBidStrain == kNotrumpLetter && c.ourCaller == kDoubledMark);
    // 13.1. Our long suit, a jump with 16 points.
    if (longSuitTest && isPartner(c.ourCaller)) {
        if (g.bidderPoints < 16) {
            c.bid('1', c.longSuitLetter);
        } else {
            setOurJumpBid();
            c.bid('3', c.longSuitLetter);
        }
        return;
    }
    const bool ourSeat = g.callLevel < '3' && isBidder(ourSeatMark()) && noSuitNamed &&
                         notAfterTheirNotrumpDoubled;
    // 13.2. Notrump over partner's 1NT with a balanced opening hand.
    if (ourSeat && g.bidderHcp >= 12 && c.ourCallLevel == '1' &&
        c.ourCallStrain == kNotrumpLetter && isBalanced()) {
        c.bid(kNotrumpLetter);
        return;
    }
    // 13.3. Notrump with 16 points and their suit stopped, a jump over one.
    if (ourSeat && c.callSuitLength < 3 && isLevelChar(c.ourCallLevel) && g.bidderHcp >= 16 &&
        stopsTheirSuit() && c.longLength < 6) {
        if (g.callLevel == '1') {
            setJumpShift(kNotrumpLetter);
            g.newBidLevel = '2';
        }
        c.bid(kNotrumpLetter);
        return;
    }
    // 14. Partner's major raised, a jump over one.
    const bool seatMarkHand = g.callLevel <= '2' && isBidder(ourSeatMark()) && noSuitNamed &&
                              notAfterTheirNotrumpDoubled && isLevelChar(c.ourCallLevel);
    if (seatMarkHand && c.longLength < 6 && g.combinedPoints >= 16 &&
        c.ourCallStrain >= kHeartLetter && c.callSuitLength >= 3) {
        if (g.callLevel == '1') {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        c.raise(c.ourCallStrain);
        return;
    }
    // 14. Otherwise our long suit, a jump with a good six-card major.
    if (g.callLevel < '3' && isBidder(ourSeatMark()) && g.bidderHcp >= 13 && noSuitNamed &&
        notAfterTheirNotrumpDoubled && isLevelChar(c.ourCallLevel)) {
        if (c.longLength >= 6 && (c.longSuit == kSpades || c.longSuit == kHearts) &&
            g.bidderHcp >= 16 && cardOf(c.longSuitLetter, 2) >= kTen &&
            c.longSuitLetter > c.ourCallStrain && isPartner(g.callBidder)) {
            setOurJumpBid();
            g.newBidLevel = levelAbove(1);
        } else {
            g.newBidLevel = '1';
        }
        c.bid(c.longSuitLetter);
    }
}

}  // namespace

void gameBidsAndLongSuits(SupportContext& c) {
    AGlobal& g = sharedGlobal();
    if (!c.open()) return;
    const bool noSuitNamed = !c.ourSuitNamed();
    // 1. Our suit to game after partner's call in their strain; else 2. the cue bid.
    if (ourSuitAfterPartnersCue(c)) {
        // decided
    } else if (isPartner(c.ourBidder) && noSuitNamed && c.longSuit < kClubs &&
               c.theirStrain != kUnset && c.callIsPass && g.bidderPoints >= 16 &&
               c.longLength >= 6 && g.callLevel < '3' && !isBidder(g.callBidder) &&
               !isPartner(g.callBidder)) {
        // 2. A long major and 16 points: the game-forcing cue bid of their suit.
        c.bid('1', c.theirStrain);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return;
    }
    if (!c.open()) return;
    // 3. Our own six-card major over partner's minor.
    if (c.longSuit < kClubs && noSuitNamed && c.ourCallStrain < 'e' && g.bidderPoints >= 16 &&
        c.longLength >= 6 && g.callLevel <= '3') {
        g.newBidLevel = '1';
        if (g.bidderHcp >= 15 && g.callLevel == '2' && cardOf(c.longSuitLetter, 4) == kJack &&
            isBidder(ourSeatMark())) {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        c.bid(c.longSuitLetter);
        return;
    }
    // 4. Our suit after partner's three-level call over their weak jump overcall.
    if (ourSuitOverWeakJumpOvercall(c)) return;
    // 5. A new suit or notrump over partner's 1NT.
    const char side = firstSideSuitWithHonour();
    if (c.ourCallStrain == kNotrumpLetter && c.ourCallLevel == '1' && g.callLevel < '3' &&
        !c.theirStrainBlank() && g.bidderPoints >= 16) {
        if (isSuitLetter(side) && side != c.theirStrain && side != c.theirBidStrain &&
            side < c.theirBidStrain) {
            c.bid('1', side);
            return;
        }
        if (c.theirBidder != kDoubledMark && c.theirBidder != kUnset && c.stopperScope == 3 &&
            c.stoppedCount >= 3 && stopsTheirSuit() && stopsTheirSuitMode0() && !hasVoid()) {
            if (g.callLevel == '1' && g.bidderPoints >= 19) {
                g.newBidLevel = '3';
                setOurJumpBid();
            }
            c.bid(kNotrumpLetter);
            return;
        }
    }
    // 6. A strong long suit when partner called last.
    if (c.longLength >= 6 && g.bidderPoints >= 16 && cardOf(c.longSuitLetter, 2) >= kTen &&
        cardOf(c.longSuitLetter, 1) >= kKing &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < c.longSuitLetter)) &&
        isPartner(c.ourCaller) && !isPartner(g.callBidder) && !isBidder(g.callBidder)) {
        c.bid('1', c.longSuitLetter);
        return;
    }
    // 7. A double when their contract is short of tricks.
    const char savedStrain = ourSavedCallA(kCallStrain);
    if (noSuitNamed && c.callIsPass && g.bidderPoints >= 15 && savedStrain != kNotrumpLetter &&
        savedStrain != kUnset && !isBidder(ourSavedCallA(kCallLetter)) && lengthCoversCallLevel() &&
        enoughTricksInContractSuit() && atMost(2, savedStrain) && doubleIsLegalNow()) {
        c.doubleHere();
        return;
    }
    // 8. Partner's call raised by the level our points reach.
    if (noSuitNamed &&
        ((c.callSuitLength >= 3 && c.ourCallStrain > 'g') ||
         (c.callSuitLength >= 4 && c.ourCallStrain < kHeartLetter)) &&
        isPartner(c.ourCaller) && !isPartner(g.callBidder) &&
        ((g.callLevel == '5' && g.combinedPoints >= 22 && g.callStrain < c.ourCallStrain) ||
         (g.callLevel == '4' && g.combinedPoints >= 19) ||
         (g.callLevel == '3' && g.combinedPoints >= 16)) &&
        theirLastBid(kCallLevel) > '2') {
        c.raise('1', c.ourCallStrain);
        return;
    }
    // 9. Partner's major after their double.
    if (isMajorLetter(c.ourTopSuit) && isPartner(c.ourCaller) && g.callLevel < '4' &&
        g.callBidder == kDoubledMark && theirSideBidFlag() &&
        (g.combinedPoints >= 18 || (g.combinedPoints >= 16 && !hasQueenJackDoubleton()))) {
        c.bid('1', c.ourCallStrain);
        return;
    }
    // 10. A strong hand after partner's call.
    if (noSuitNamed && isPartner(c.ourCaller) && g.bidderPoints >= 19) {
        strongHandAfterPartnersCall(c);
        if (!c.open()) return;
    }
    // 11. The 2NT jump over partner's one-level major, the opponents silent.
    if (c.theirStrainBlank() && noSuitNamed && c.ourBidStrain < 'e' && c.ourCallStrain > 'g' &&
        c.ourCallLevel == '1' && isPartner(c.ourCaller) && aboveOurNotrumpRangeStrict()) {
        setJumpShift(kNotrumpLetter);
        c.bid('2', kNotrumpLetter);
        return;
    }
    // 12. Partner's call in their strain: a four-card suit, else a three-card one.
    if (c.longSuitLetter == c.theirStrain && c.ourCallStrain == c.theirStrain && noSuitNamed &&
        isPartner(c.ourCaller) && isPartner(g.callBidder)) {
        c.chosenStrain = chooseFourCardSuit(true, c.decided);
        if (c.decided) return;
        c.chosenStrain = threeCardSuitChoice(c.decided);
        if (c.decided) return;
    }
    // 13 and 14. The long suit, notrump or a raise.
    longSuitOrNotrump(c);
}
