// After the suit overcall test, or for a single-suited hand: a good four-card major instead of a
// weak minor, the notrump overcalls of a balanced 15-18, doubles with both majors, simple and
// jump overcalls, the cue bid of a solid eight-card suit, or the strain cleared.
#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/competitive_overcall/overcall_calls.h"
#include "engine/bidding/competitive_overcall/overcall_hand_tests.h"
#include "engine/bidding/competitive_overcall/overcall_locals.h"
#include "engine/bidding/competitive_overcall/overcall_reads.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

Rank theirSuitCard(const OvercallLocals& s, std::int32_t k) {
    return workRank(s.theirStrainIndex, k);
}

bool noShortSuit() { return !hasVoid() && !hasSingleton(); }

bool majorLongSuit(const OvercallLocals& s) { return isMajorLetter(s.longSuitLetter); }

// 4. A balanced 16-18 with their suit stopped: notrump, or a double of their notrump with a
// good five-card major.
bool balancedSixteenToEighteen(const OvercallLocals& s) {
    const AGlobal& g = sharedGlobal();
    const bool stopped =
        (s.theirSavedBidder == kUnset && checkTheirTransferOrBrozel(true)) ||
        (s.theirSavedStrain == s.theirBidStrain && checkTheirJacobyTransfer(false));
    if (g.keepContractMark != 0 || g.callLevel != '1' || !inRange(g.bidderHcp, 16, 18) ||
        !noShortSuit() || !stopped) {
        return false;
    }
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    if (minorOrNone(s.theirBidStrain) && notFour432() == 0 && spades == 4 && hearts == 4) {
        bidCheapestNotrump();
        return true;
    }
    const bool fiveThreeThreeTwo = notFive332() == 0;
    if (s.theirBidStrain == kNotrumpLetter) {
        if (majorLongSuit(s) && s.longSuitLetter != s.theirBidStrain && fiveThreeThreeTwo &&
            (longCard(s, 2) == kKing || (longCard(s, 1) >= kKing && longCard(s, 3) >= kTen))) {
            doubleTheirBid();
            return true;
        }
        if (fiveThreeThreeTwo && majorLongSuit(s) &&
            (longCard(s, 2) >= kJack ||
             (longCard(s, 1) == kAce && longCard(s, 2) == kTen && longCard(s, 3) == kNine))) {
            bidCheapestNotrump();
            return true;
        }
    }
    const bool minorShape = isMinorLetter(s.longSuitLetter) &&
                            (fiveThreeThreeTwo || (notFive422() == 0 && spades < 4 && hearts < 4));
    if (minorShape && ((spades < 4 && s.theirBidStrain == kHeartLetter) ||
                       (hearts < 4 && s.theirBidStrain == kSpadeLetter) ||
                       (spades < 4 && hearts < 4 && minorOrNone(s.theirBidStrain)))) {
        bidCheapestNotrump();
        return true;
    }
    return false;
}

}  // namespace

bool afterSuitOvercallChoice(OvercallLocals& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);

    // 1. A weak five-card minor gives way to a good four-card major.
    if (s.overcallSettled == 0 && isMajorOrNotrump(s.bidStrain) && minorOrNone(s.theirBidStrain) &&
        s.longLength == 5 && isMinorLetter(s.longSuitLetter) && longCard(s, 1) < kJack &&
        g.callLevel == '1' && g.callStrain < kSpadeLetter) {
        const char major = goodFourCardSuitAbove();
        if (isMajorLetter(major)) s.bidStrain = major;
    }
    // 2. The suit overcall is settled, or the seat has already called: nothing more here.
    if (s.overcallSettled != 0 || s.passMade != 0) return false;

    // 3. A good four-card suit above their bid instead of a weak long suit: bid it.
    if (g.keepContractMark == 0 && s.longLength < 6 && minorOrNone(s.theirBidStrain) &&
        g.callLevel == '1') {
        const char four = goodFourCardSuitAbove();
        if (isSuitLetter(four) && four > g.callStrain &&
            (s.longSuit == 0 || longCard(s, 1) < kQueen)) {
            s.bidStrain = four;
            cheapestBid(s);
            return true;
        }
    }
    if (balancedSixteenToEighteen(s)) return true;

    // 5.1 A 16-18 long in their minor with it stopped: notrump.
    if (g.keepContractMark == 0 && g.bidderPoints >= 16 && g.bidderHcp <= 18 &&
        isMinorLetter(s.longSuitLetter) && s.longSuitLetter == s.theirBidStrain &&
        (notFive332() == 0 || (notFive422() == 0 && spades < 4 && hearts < 4)) &&
        checkTheirTransferOrBrozel(true)) {
        bidCheapestNotrump();
        return true;
    }
    // 5.2 Six cards in a major and four in the other over their minor: double.
    if (g.keepContractMark == 0 && g.callLevel == '1' && isMajorLetter(s.bidStrain) &&
        s.bidStrain != s.theirBidStrain && s.bidStrain != s.theirSavedStrain &&
        g.bidderPoints >= 15 && minorOrNone(s.theirBidStrain) && s.longLength >= 6 &&
        majorLongSuit(s) && spades >= 4 && hearts >= 4 && (g.bidderHcp < 16 || noShortSuit())) {
        doubleTheirBid();
        return true;
    }
    // 5.3 A weak five-card minor in a 5-3-3-2 over their major or notrump: double.
    if (g.keepContractMark == 0 && g.callLevel == '1' && isMinorLetter(s.bidStrain) &&
        isMajorOrNotrump(s.theirBidStrain) && inRange(g.bidderHcp, 12, 15) &&
        s.longLength == 5 && longCard(s, 1) < kTen && theirSuitLength(s) <= 2 &&
        notFive332() == 0 && checkTheirTransferOrBrozel(true)) {
        doubleTheirBid();
        return true;
    }
    // 5.4 A good five-card major with support for the other, short in their minor: double.
    if (g.keepContractMark == 0 && g.callLevel == '1' && isMajorOrNotrump(s.bidStrain) &&
        minorOrNone(s.theirBidStrain) && s.theirSavedBidder == kUnset &&
        inRange(g.bidderHcp, 12, 15) && s.longLength == 5 &&
        ((s.longSuitLetter == kHeartLetter && longCard(s, 1) >= kQueen &&
          cardOf(kSpadeLetter, 3) >= kTen) ||
         (s.longSuitLetter == kSpadeLetter && longCard(s, 1) >= kQueen &&
          cardOf(kHeartLetter, 3) >= kTen)) &&
        theirSuitLength(s) <= 1) {
        doubleTheirBid();
        return true;
    }
    // 5.5 The simple overcall, or the jump with a void at the Advanced level.
    if (g.keepContractMark == 0 && g.callLevel == '1' && s.bidStrain != kNoStrain &&
        s.bidStrain != s.theirBidStrain && s.bidStrain != s.theirSavedStrain &&
        ((g.callStrain < kSpadeLetter && g.bidderPoints >= 12 && s.bidStrain > g.callStrain) ||
         (s.bidStrain < g.callStrain && g.bidderPoints >= 16)) &&
        (g.bidderHcp < 16 || noShortSuit())) {
        g.newBidLevel = '1';
        if (g.levelAdvanced && hasVoid()) {
            if (s.adjustedLtc <= 7 && s.longLength >= 7 && s.trickValue >= 11 &&
                isMajorOrNotrump(s.bidStrain) && aceCount() == 2) {
                g.newBidLevel = '4';
            } else if (s.adjustedLtc <= 9 && s.longLength >= 7 && s.trickValue >= 12 &&
                       aceCount() >= 1) {
                g.newBidLevel = '3';
            }
        }
        if (g.newBidLevel == '3' || g.newBidLevel == '4') {
            g.overcallMark = g.actingLetter;
            raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
        }
        bidWithMark(s.bidStrain);
        return true;
    }
    // 5.6 A balanced hand of the notrump range: the notrump overcall.
    const bool fourThreeThreeThree = notFour333() == 0;
    const bool qualifies =
        isBalanced() &&
        (inRange(g.bidderHcp, 16, 18) || (fourThreeThreeThree && g.bidderPoints == 15) ||
         (fourThreeThreeThree && inRange(g.bidderHcp, 15, 18) && checkTheirJacobyTransfer(false))) &&
        !(isPassedHand() && s.theirSavedLevel != kUnset);
    if (qualifies && g.callLevel <= '1' && g.callStrain != kNotrumpLetter &&
        checkTheirTransferOrBrozel(false) && notrumpOvercallAllowed()) {
        bidCheapestNotrump();
        return true;
    }
    if (g.callLevel == '1' && isBalanced() && fourThreeThreeThree && g.bidderHcp == 15 &&
        checkTheirTransferOrBrozel(true) &&
        (g.callBidder == partnerLetter() || g.callBidder == g.actingLetter ||
         g.callStrain != kNotrumpLetter)) {
        bidCheapestNotrump();
        return true;
    }
    // 5.7 A strong suit: with 16 a four-card major instead of their suit, or a good six-card
    // suit outside theirs by the rule of twenty.
    if ((g.bidderPoints >= 16 && g.callLevel <= '1' && majorInsteadOfTheirSuit(s.bidStrain)) ||
        (s.longSuit > 0 && s.longLength >= 6 && s.longSuitLetter != s.theirBidStrain &&
         s.longSuitLetter != s.theirSavedStrain && !strongSuitPresent(s.bidStrain) &&
         longCard(s, 1) >= kQueen && lengthPointsCount() >= 20 &&
         !(g.callLevel == '3' && g.callStrain == kNotrumpLetter &&
           g.callBidder != partnerLetter()))) {
        cheapestBid(s);
        return true;
    }
    // 5.8 A passed hand with seven cards of their suit to the queen third: three of it.
    if (s.longSuit > 0 && s.bidStrain == s.theirBidStrain && g.callLevel < '3' && isPassedHand() &&
        s.longLength >= 7 && longCard(s, 3) == kQueen && g.bidderPoints >= 16) {
        g.newBidLevel = '3';
        bidWithMark(s.bidStrain);
        return true;
    }
    // 5.9 Two passed hands, their two suits, a good suit of ours and short in theirs: bid it.
    if (g.combinedPoints >= 19 && s.theirSavedBidder != kUnset && s.longLength >= 5 &&
        (g.callLevel <= '1' || (g.callLevel == '2' && s.longSuitLetter > g.callStrain)) &&
        s.theirSavedStrain != s.longSuitLetter && s.theirSavedStrain != s.theirBidStrain &&
        s.theirBidStrain != s.longSuitLetter && longCard(s, 1) >= kQueen && isPassedHand() &&
        partnerIsPassedHand() &&
        (theirSuitLength(s) <= 2 || theirSuitCard(s, 2) == kKing)) {
        bidWithMark(s.bidStrain);
        return true;
    }
    // 5.10 A long suit below theirs with their suit held, many losers, partner passed: pass.
    if (g.callLevel == '1' && s.bidStrain == s.longSuitLetter && s.bidStrain < s.theirBidStrain &&
        s.theirSavedBidder == kUnset && s.longLength >= 6 && longCard(s, 1) >= kQueen &&
        theirSuitLength(s) >= 3 && theirSuitCard(s, 1) < kQueen && partnerIsPassedHand() &&
        s.adjustedLtc >= 15) {
        passWithKeepMark();
        return true;
    }
    // 5.11 The long suit outside theirs: the cue bid of a solid eight-card suit, or the suit.
    if (s.bidStrain == s.longSuitLetter && s.bidStrain != s.theirBidStrain &&
        s.bidStrain != s.theirSavedStrain && g.callLevel == '1') {
        if (g.bidderHcp >= 16 && s.longLength >= 8 && longCard(s, 2) >= kQueen &&
            s.adjustedLtc < 7) {
            s.bidStrain = s.theirBidStrain;
            setOurSideFlagB();
            setOurSideGameForcing(1);
            raiseAlert(g.alertConsultM, kAlertConsultManual);
            bidWithMark(s.bidStrain);
            return true;
        }
        if (g.bidderHcp >= 7 && s.longLength >= 6 && longCard(s, 1) >= kQueen &&
            longCard(s, 2) < kTen) {
            bidWithMark(s.bidStrain);
            return true;
        }
    }
    // 5.12 Their suit as ours, well stopped, in their first round: notrump.
    if (s.bidStrain == s.theirBidStrain && noShortSuit() && !fourThreeThreeThree &&
        theirStage() == 1 && checkTheirJacobyTransfer(true) &&
        ((g.bidderPoints >= 16 && (!lengthCoversCallLevel() || !enoughTricksInContractSuit())) ||
         (isMajorOrNotrump(s.theirBidStrain) && g.bidderHcp >= 16))) {
        bidCheapestNotrump();
        return true;
    }
    // 5.13 Without a strong suit the strain is cleared; a strong minor may still bid or double.
    const bool strong = strongSuitPresent(s.bidStrain);
    if (!strong || s.bidStrain == s.theirBidStrain || s.bidStrain == s.theirSavedStrain) {
        s.bidStrain = kNoStrain;
        return false;
    }
    const bool shortInTheirs = theirSuitLength(s) <= 2 && theirSuitCard(s, 1) < kJack;
    if (g.bidderPoints >= 12 && isMajorLetter(s.theirBidStrain) &&
        g.callBidder != kRedoubledMark &&
        (s.ourBid[3] != g.actingLetter || g.bidderHcp >= 19) && s.longLength >= 5 &&
        isMinorLetter(s.longSuitLetter) && longCard(s, 3) >= kJack && shortInTheirs &&
        lengthOf(otherMajorThanTheirStrain()) < 4) {
        cheapestBid(s);
        return true;
    }
    if (g.callBidder != kRedoubledMark && g.bidderHcp >= 19 && s.longLength == 5 &&
        isMinorLetter(s.longSuitLetter) && longCard(s, 3) != kQueen && shortInTheirs &&
        hasSupportForUnbidSuits() && (longCard(s, 2) != kKing || longCard(s, 5) <= kSeven)) {
        doubleTheirBid();
        return true;
    }
    if (s.overcallSettled == 0 && s.longLength >= 5) s.bidStrain = strainChar(s.longSuit);
    return false;
}
