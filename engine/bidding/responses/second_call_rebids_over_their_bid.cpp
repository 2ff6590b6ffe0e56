// The rebid of the seat that made our side's only bid after the opponents have bid over it:
// the re-opening double, strong rebids with a cue bid, reverse or jump shift, notrump rebids by
// range, the penalty doubles of a balanced hand, and the rebids with a long suit.

#include <cstdint>

#include "engine/bidding/continuations/competitive_response_long_suit_jump.h"
#include "engine/bidding/framework/competitive_helpers.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/support_rules.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/second_call_competitive_groups.h"
#include "engine/bidding/responses/second_call_group_steps.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

using Resume = SecondCallResume;

// The facts the strong rebids of rule 3 read again and again.
struct StrongRebid {
    std::int32_t shapePoints = 0;  // high cards plus shortness against their suits
    bool goodSuit = false;         // six cards headed by the queen with the ten second
    bool levelTest = false;        // the long suit can be bid one level up
    bool own = false;              // our last bid is the bidder's own
};

// A weak jump overcall on record by a seat other than the acting one.
bool otherSeatJumpOvercalled() {
    const AGlobal& g = sharedGlobal();
    const char letter = g.weakJumpOvercallLetter();
    return isSeatLetter(letter) && letter != g.actingLetter;
}

StrongRebid strongRebidFacts(const SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    StrongRebid s;
    s.shapePoints = hcpPlusShape();
    s.goodSuit = c.longestSuitLength >= 6 && cardOf(c.longestStrain, 1) >= kQueen &&
                 cardOf(c.longestStrain, 2) >= kTen;
    s.levelTest = g.callLevel == '1' ||
                  (g.callLevel == '2' && (c.longestStrain > g.callStrain || otherSeatJumpOvercalled()));
    s.own = ourBidIsOwn(c);
    return s;
}

// The balanced double of their one-level suit (rules 3.7 and 3.11): noted as our side's bid.
// Every rule that doubles here asks first that a double is legal: a bid already doubled or
// redoubled is not doubled again, and the rule then does not apply.
void balancedDouble(SecondCallContext& c) {
    sharedGlobal().auctionFlagD = 1;
    copyBidFlagToOurSide();
    recordDoubleOrRedouble();
    c.decided = 1;
}

// The double of rules 3.16 and 3.20, with the Consult Manual alert.
void doubleToConsult(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    balancedDouble(c);
    raiseAlert(g.alertConsultM, kAlertConsultManual);
}

// A jump in the longest suit (rules 3.3 and 3.18).
void jumpInLongestSuit(SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    c.choose(levelUp(g.callLevel, c.longestStrain < g.callStrain ? 2 : 1), c.longestStrain);
    setOurJumpBid();
}

// A new suit with the reverse bookkeeping.
void markReverse() {
    AGlobal& g = sharedGlobal();
    g.userCallMeaningA = 1;
    raiseAlert(g.alertReverse, kAlertReverseBid);
}

// Balanced with the high cards for the jump to 2NT in the side's notrump range.
bool jumpNotrumpRange() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    return (ourConvention("myT15_17") && (hcp == 18 || hcp == 19)) ||
           (ourConvention("myT16_18") && (hcp == 19 || hcp == 20)) ||
           (ourConvention("myT12_14") && (hcp == 22 || hcp == 23));
}

// Stoppers in all four suits, or in three with their suit unguarded (rule 3.16).
bool stoppersForPenaltyDouble() {
    const std::int32_t stopped = stoppedSuitCount(true);
    return stopped == 4 || (stopped == 3 && !checkTheirTransferOrBrozel(true));
}

// 2. Strong rebid without a stopper in their suit.
void strongRebidWithoutStopper(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    if (c.longestSuitLength == 6 && unbid != kNoStrain) {
        c.strain = unbid;
    } else if (c.longestSuitLength >= 6 && g.bidderHcp >= 16 && partnerIsPassedHand()) {
        c.strain = c.longestStrain;
        g.newBidLevel = '3';
        if (c.longestStrain > c.theirStrain) setOurJumpBid();
    } else {
        if (g.bidderPoints >= 16 && unbid != kNoStrain && unbid > c.ourBidStrain && ourBidIsOwn(c)) {
            c.strain = unbid;
            markReverse();
        } else {
            c.strain = c.theirStrain;
            raiseAlert(g.alertConsultM, kAlertConsultManual);
        }
        setOurSideFlagB();
    }
    c.constructiveMark = 1;
    c.decided = 1;
}

// The gate of rule 3: sixteen points after partner's pass with values to compete over their
// suit.
bool strongRebidGate(const SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (g.bidderPoints < 16 || g.auctionLetters[3] != kUnset || c.ourCallLevel != kNoLevel ||
        !ourLastCallIsPass(c) || markedSuitsPatternTest() || !isStrainChar(c.theirStrain) || g.callLevel > '3' ||
        lhoPassCountPositive() || !(hcpPlusShape() >= 16 || hasSupportForUnbidSuits()) || !hasRaiseValues()) {
        return false;
    }
    // The test of a flat hand's values may lower the points it reads; the rebids after it go on
    // with the hand's own points.
    const std::int32_t points = g.bidderPoints;
    const bool canCompete = valuesToActOverTheirSuit();
    g.bidderPoints = points;
    return canCompete;
}

// Rules 3.1 to 3.18.
void strongRebids(SecondCallContext& c, const StrongRebid& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const bool partnerPassed = partnerIsPassedHand();
    const bool rhoPassed = rhoPassedSinceMyBid();
    const bool theyMarked = theirSeatMark() != kUnset;
    const char unbidExcept = unbidSuitFiveOrGoodFourExcept();
    const char unbid = unbidSuitFiveOrGoodFour();
    const bool strong = s.shapePoints >= 16 && s.goodSuit;
    // Behind a passed partner in the pass-out seat, with our mark or theirs.
    const bool balancingWithOurMark =
        partnerPassed && lhoIsPassedHand() && ourSeatMark() == g.actingLetter && rhoPassed;
    const bool balancingWithTheirMark = partnerPassed && theyMarked && rhoPassed;

    // 3.1 A good suit below their weak jump overcall, at the cheapest level (the three level):
    // the level still held may be one the seat before tried in the turn it passed.
    if (strong && g.callLevel == '2' && otherSeatJumpOvercalled() && c.longestStrain < g.callStrain) {
        c.choose('1', c.longestStrain);
        return;
    }
    // 3.2 A jump shift in a five-card suit nobody named.
    const char unnamed = chooseUnbidSuit();
    if (strong && unnamed != kNoStrain && s.levelTest) {
        c.choose(levelUp(g.callLevel, unnamed <= g.callStrain ? 2 : 1), unnamed);
        setJumpShift(unnamed);
        return;
    }
    // 3.3 A jump in the long suit of partner's bid side.
    if (strong && s.levelTest && !s.own) {
        jumpInLongestSuit(c);
        return;
    }
    // 3.4 Balanced, our minor behind a passed partner: notrump in the pass-out seat.
    if (g.callLevel == '1' && s.own && isMinorLetter(c.ourBidStrain) && partnerPassed && rhoPassed &&
        isBalanced() && notrumpRebidHighCards() && checkTheirTransferOrBrozel(true)) {
        cheapestBid(c, kNotrumpLetter);
        g.auctionCharC = g.actingLetter;
        return;
    }
    // 3.5 The jump to 2NT above the side's notrump range.
    if (g.callLevel == '1' && isBalanced() && jumpNotrumpRange() && checkTheirJacobyTransfer(false)) {
        c.choose('2', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return;
    }
    // 3.6 A solid suit headed by the four top honours: at the cheapest level, a jump to the
    // three level only over their one-level bid, with six cards in the suit and sixteen
    // high-card points. The level still held may be one the seat before tried in the turn it
    // passed.
    const bool solid = cardOf(c.longestStrain, 1) == kAce && cardOf(c.longestStrain, 2) == kKing &&
                       cardOf(c.longestStrain, 3) == kQueen && cardOf(c.longestStrain, 4) == kJack;
    if (c.longestSuit != 0 && (g.callLevel == '1' || (g.callLevel == '2' && c.longestStrain > g.callStrain)) &&
        solid && !(isMajorLetter(unbidExcept) || (unbidExcept != kNoStrain && isMinorLetter(c.longestStrain)))) {
        c.choose('1', c.longestStrain);
        if (g.callLevel == '1' && c.longestSuitLength >= 6 && hcp >= 16) {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        return;
    }
    // 3.7 Balanced 15-18 with their suit stopped: double their one-level suit.
    if (g.callLevel == '1' && g.callStrain != kNotrumpLetter && hcp >= 15 && hcp <= 18 &&
        checkTheirTransferOrBrozel(true) && isBalanced() && doubleIsLegalNow()) {
        balancedDouble(c);
        return;
    }
    // 3.8 Notrump over their intermediate two-level overcall of our minor.
    if (g.callLevel == '2' && isMinorLetter(c.ourBidStrain) && notrumpRebidHighCards() &&
        checkTheirTransferOrBrozel(true) && isBalanced() && theirConvention("myint_OvercallF")) {
        cheapestBid(c, kNotrumpLetter);
        return;
    }
    // 3.9 A higher four-card suit over their two-level bid: a reverse above our suit.
    const char higher = higherSuitToBid();
    if (points >= 16 && g.callLevel == '2' && higher > g.callStrain && higher != c.theirBidStrain &&
        higher != c.theirSavedStrain && s.own && unbid != kNoStrain && !balancingWithOurMark &&
        !balancingWithTheirMark) {
        cheapestBid(c, higher);
        if (higher > c.ourBidStrain) {
            markReverse();
            setOurSideFlagB();
        }
        return;
    }
    // 3.10 A minimum balancing rebid of a five-card suit with three playing tricks (five cards
    // or more: a longer suit is no weaker a rebid).
    if (hcp <= 15 && g.callLevel == '1' && s.own && partnerPassed && rhoIsPassedHand() && theyMarked &&
        rhoPassed && c.longestSuitLength >= 5 && playingTricksLongSuit() >= 3) {
        cheapestBid(c, c.longestStrain);
        return;
    }
    // 3.11 The notrump rebid's values out of turn behind a passed partner: double.
    if (g.callLevel == '1' && s.own && notrumpRebidHighCards() && partnerPassed && !rhoPassed && theyMarked &&
        doubleIsLegalNow()) {
        balancedDouble(c);
        return;
    }
    // 3.12 Eighteen or nineteen without a new major: notrump in the pass-out seat.
    if ((hcp == 18 || hcp == 19) && g.callLevel == '1' && s.own && !isMajorLetter(unbidExcept) && rhoPassed &&
        checkTheirTransferOrBrozel(true)) {
        cheapestBid(c, kNotrumpLetter);
        return;
    }
    // 3.13 A new suit at the cheapest level, a jump shift with nineteen high-card points. The
    // level still held may be one the seat before tried in the turn it passed.
    if (points >= 16 && (g.callLevel == '1' || (g.callLevel == '2' && unbid > g.callStrain)) && s.own &&
        unbid != kNoStrain && !balancingWithOurMark &&
        !(theirSideBidFlag() && isMinorLetter(c.ourBidStrain) && hcp <= 15 && isMajorLetter(unbid)) &&
        !balancingWithTheirMark) {
        c.choose('1', unbid);
        if (hcp >= 19) {
            g.newBidLevel = levelUp(g.callLevel, unbid <= g.callStrain ? 2 : 1);
            setJumpShift(unbid);
        }
        return;
    }
    // 3.14 Twenty balanced points over their two-level bid: notrump in the pass-out seat.
    if (!g.levelAdvanced && points >= 20 && g.callLevel == '2' && s.own && unbidExcept != kSpadeLetter &&
        checkTheirTransferOrBrozel(true) && isBalanced() && rhoPassed) {
        cheapestBid(c, kNotrumpLetter);
        return;
    }
    // 3.15 Eighteen points: a new suit, at the cheapest level. The rule names no level, and
    // the level still held may be one the seat before tried in the turn it passed: after
    // 1D (2H) P (P) the new suit is 3C, not a 4C past 3NT.
    if (points >= 18 && g.callLevel <= '2' && s.own && unbidExcept != kNoStrain) {
        c.choose('1', unbidExcept);
        return;
    }
    // 3.16 Short in their suit with stoppers and quick tricks: the penalty double. Their last
    // bid in notrump names no suit to be short in, so the double needs a suit bid of theirs.
    const char theirBidSuit = c.theirBidStrain;
    if (g.callBidder != partnerLetter() && g.callBidder != kDoubledMark && g.auctionCharC == g.actingLetter &&
        s.own && g.bidderExtraPoints >= 3 && isSuitLetter(theirBidSuit) && cardOf(theirBidSuit, 3) == kNoCard &&
        ourConvention("myNegDblF") && stoppersForPenaltyDouble() && theyMarked && doubleIsLegalNow()) {
        doubleToConsult(c);
        return;
    }
    // 3.17 Twenty with a good minor and all suits stopped: 3NT.
    if (hcp >= 20 && c.theirSavedCaller == kUnset && isMinorLetter(c.longestStrain) && c.longestSuitLength <= 7 &&
        cardOf(c.longestStrain, 1) >= kQueen && cardOf(c.longestStrain, 2) >= kTen && g.callLevel == '1' && s.own &&
        c.theirBidder == g.callBidder && theyMarked && stoppedSuitCount(true) == 4 && !hasVoid() &&
        !hasSingleton()) {
        c.choose('3', kNotrumpLetter);
        return;
    }
    // 3.18 The jump in a good long suit of our own over their last bid.
    if (strong && s.levelTest && s.own && c.theirBidder == g.callBidder) jumpInLongestSuit(c);
}

// Rules 3.19 to 3.23, while no redouble is pending.
void rebidsWithoutRedouble(SecondCallContext& c, const StrongRebid& s) {
    AGlobal& g = sharedGlobal();
    const bool theyMarked = theirSeatMark() != kUnset;
    if (g.auctionCharB == kUnset) {
        // 3.19 Sixteen with all or three suits stopped and quick tricks: notrump.
        const std::int32_t stopped = stoppedSuitCount(true);
        if (!g.redoubleCallMark && c.longestSuitLength <= 5 && s.own && g.callLevel == '2' &&
            g.callBidder != kDoubledMark && theyMarked && !hasVoid() && g.bidderHcp >= 16 &&
            g.auctionCharC == g.actingLetter && g.bidderExtraPoints >= 3 &&
            (stopped == 4 || (stopped == 3 && checkTheirJacobyTransfer(false)))) {
            cheapestBid(c, kNotrumpLetter);
            return;
        }
        // 3.20 The notrump rebid's values over their two-level bid: double.
        if (!g.redoubleCallMark && g.callLevel == '2' && s.own && notrumpRebidHighCards() &&
            partnerIsPassedHand() && rhoPassedSinceMyBid() && theyMarked && doubleIsLegalNow()) {
            doubleToConsult(c);
            return;
        }
        // 3.21 A minimum without a long suit: pass.
        if (!g.redoubleCallMark && s.shapePoints <= 18 && c.longestSuitLength <= 5 && s.own && g.callLevel >= '2' &&
            g.callBidder != kDoubledMark && theyMarked) {
            c.noBid();
            return;
        }
        // 3.22 A good six-card suit over their two-level bid: rebid it at the cheapest level, a
        // jump over a lower suit. The level still held may be one the seat before tried in the
        // turn it passed.
        if (!g.redoubleCallMark && s.shapePoints <= 18 && c.longestSuitLength >= 6 &&
            playingTricksLongSuit() + c.longestSuitLength >= 9 && s.own && g.callLevel == '2' &&
            g.callBidder != kDoubledMark && theirSideBidFlag() && partnerIsPassedHand()) {
            c.choose('1', c.ourBidStrain);
            if (g.callStrain < c.ourBidStrain) {
                g.newBidLevel = '3';
                setOurJumpBid();
            }
            return;
        }
    }
    // 3.23 The competitive double.
    doubleOverOpponentsTwoBid(kUnset, c.decided, c.strain);
}

// Rule 5's test: six cards worth bidding at the level they need, below game, and either 16
// points with the opponents in the auction (not after our jump shift over their weak jump
// overcalls) or 16 combined while they are silent, with the suit at or above the current call.
bool longSuitRebidChoiceHolds(const SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.longestSuitLength < 6 || !longSuitWorthBidAtLevel() || isGameContract()) return false;
    if (g.bidderPoints >= 16) {
        return theirSideBidFlag() && !(theirConvention("myweak_OvercallF") && madeJumpShift());
    }
    return !theirSideBidFlag() && g.combinedPoints >= 16 && c.longestStrain >= g.callStrain;
}

}  // namespace

SecondCallResume rebidsOverTheirBid(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!c.open()) return Resume::NextGroup;
    const bool theirStrainKnown = c.theirStrain != kUnset;

    // 1. The re-opening double, short in their suit with a two-suited or three-suited hand.
    if (theirStrainKnown && ourBidIsOwn(c) && (g.callLevel == '1' || g.callLevel == '2') &&
        (isMinorLetter(g.callStrain) || g.bidderHcp >= 16) && compareAuctionRecords() &&
        c.theirBidder == g.callBidder && cardOf(c.theirStrain, 2) == kNoCard && c.theirSavedCaller == kUnset &&
        (isFiveFour() || notFour441() == 0) && ourConvention("myNegDblF")) {
        doubleOrSpecialCall();
        g.auctionCharC = g.actingLetter;
        c.callMade = 1;
        return Resume::CallMade;
    }
    // 2. Strong rebid without a stopper in their suit.
    if (theirStrainKnown && !checkTheirTransferOrBrozel(true) && (g.callLevel == '1' || g.callLevel == '2') &&
        compareAuctionRecords() && c.longestSuitLength <= 6 && g.bidderPoints >= 19 &&
        (g.bidderPoints >= 22 || !singletonHonourNotAce())) {
        strongRebidWithoutStopper(c);
        return Resume::NextGroup;
    }
    // 3. Rebids with sixteen points after partner's pass.
    if (strongRebidGate(c)) {
        const StrongRebid s = strongRebidFacts(c);
        strongRebids(c, s);
        if (c.open()) rebidsWithoutRedouble(c, s);
    }
    // 4. A long suit by the seat carrying our mark.
    const char longSuit = bidSuitChoiceA();
    if (c.open() && c.longestSuitLength >= 6 && ourSeatMark() == g.actingLetter && longSuitWorthBidAtLevel() &&
        !isGameContract() && longSuit != kNoStrain) {
        cheapestBid(c, longSuit);
        return Resume::NextGroup;
    }
    // 5. A strong six-card suit worth bidding at its level: a jump with 16 points in
    // competition, or the cheapest bid with 16 combined while they are silent and the suit
    // ranks at or above the current call.
    if (c.open() && longSuitRebidChoiceHolds(c)) {
        longSuitBidWithJump(c.decided, c.strain);
        // No suit to name, or our own suit again at six cards while an opponent has doubled:
        // no bid.
        const bool ourSuitDoubled = c.strain == c.ourBidStrain && c.longestSuitLength <= 6 &&
                                    anOpponentHasDoubled();
        if (ourBidIsOwn(c) && (c.strain == kNoStrain || ourSuitDoubled)) {
            c.noBid();
            return Resume::NextGroup;
        }
        // Over their weak two clubs, with our seat mark set, the bid is constructive.
        if (theirConvention("myTwoWeakBidF") && ourSeatMark() != kUnset &&
            theirLastBid(kCallLevel) == '2' && theirLastBid(kCallStrain) == kClubLetter &&
            g.callLevel == '2') {
            c.constructiveMark = 1;
            g.bidDecidedFlag = 1;
        }
        return Resume::NextGroup;
    }
    // 6. Notrump with their suits stopped and no long major.
    const bool noLongMajor = c.longestSuit == 0 || isMinorLetter(c.longestStrain);
    const bool stopperTest = c.theirBidStrain == c.theirStrain || !ourBidIsOwn(c) ||
                             c.theirStrain == kClubLetter || suitStopper(strainIndex(c.theirStrain));
    if (c.open() && (g.callLevel == '1' || g.callLevel == '2') && !currentCallIs('2', kNotrumpLetter) &&
        noLongMajor && theirStrainKnown && g.bidderHcp >= 15 && checkTheirTransferOrBrozel(true) && !hasVoid() &&
        !hasSingleton() && compareAuctionRecords() && stopperTest) {
        // At the cheapest level, a natural notrump: a level left by the seat before, tried in
        // the turn it passed, would make it a 4NT that asks nothing (1H P 1S 2D 2H P P 2NT).
        c.choose('1', kNotrumpLetter);
    }
    return Resume::NextGroup;
}
