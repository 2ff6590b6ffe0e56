// The second call in competitive auctions after the rebids over their bid: the balancing rebid
// under the limit-raise and inverted-minor switches, their jump overcall, the double of their
// 1NT, a side suit or our suit again, the long-suit rebid choice, the free bid without negative
// doubles, the answer to their support double, and the long-suit rebids at the two, three and
// four level.

#include <cstdint>

#include "engine/bidding/continuations/competitive_response_long_suit_jump.h"
#include "engine/bidding/framework/competitive_helpers.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/overcalls/overcall_rules.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/second_call_late_groups.h"
#include "engine/bidding/responses/second_call_late_terms.h"
#include "engine/bidding/responses/small_response_tests.h"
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
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// Where the balancing rebid sends the search.
enum class BalancingOutcome { NotRun, AfterThisGroup, AtRuleFive, Returned };

// The double of the balancing rebid (a take-out double of their bid).
void balancingDouble(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    g.auctionFlagD = 1;
    copyBidFlagToOurSide();
    recordDoubleOrRedouble();
    c.decided = 1;
}

// Four cards in both majors, each headed by the jack or better.
bool bothGoodMajors() {
    return lengthOf(kHeartLetter) >= 4 && cardOf(kHeartLetter, 1) >= kJack &&
           lengthOf(kSpadeLetter) >= 4 && cardOf(kSpadeLetter, 1) >= kJack;
}

// Rule 1: the balancing rebid with the raise switches, and what follows it.
BalancingOutcome balancingRebid(SecondCallContext& c, std::size_t callsAtEntry) {
    AGlobal& g = sharedGlobal();
    if (g.levelBasic || g.callLevel > '2' || !compareAuctionRecords()) {
        return BalancingOutcome::NotRun;
    }
    const bool ownBid = ourBidIsOwn(c);
    const bool notActingMark = ourSeatMark() != g.actingLetter;
    const bool notOverTheirFirstNotrump =
        !(g.callStrain == kNotrumpLetter && theirStage() == 1 && ownBid);
    c.strain = c.longestStrain;
    // 1.1 A jump rebid: always with the limit raises off after a major or notrump; after a minor
    // or a pass, a six-card suit and nineteen points with inverted minors off.
    const bool highCall = c.ourCallStrain >= kHeartLetter;
    if (c.open() && ((highCall && !ourConvention("myLmtRF")) ||
                     (!highCall && !ourConvention("myZelInvMinorR") && ownBid &&
                      theirSeatMark() != kUnset && c.longestSuitLength >= 6 &&
                      g.bidderPoints >= 19))) {
        char level = static_cast<char>(g.callLevel + 1);
        if (c.longestStrain < g.callStrain) ++level;
        g.newBidLevel = level;
        setOurJumpBid();
        setOurSideFlagB();
        c.decided = 1;
    }
    // 1.2 Their bid in our suit, without the Advanced level or a mark: no bid below 19.
    if (c.open() && !g.levelAdvanced && notActingMark && c.theirBidStrain == c.ourBidStrain &&
        g.bidderPoints <= 18) {
        c.noBid();
    }
    // 1.3 Double of their minor with both majors after our own minor.
    if (c.open() && ownBid && isMinorLetter(c.ourBidStrain) &&
        (c.theirStrain == kUnset || isMinorLetter(c.theirStrain)) && g.bidderPoints >= 16 &&
        bothGoodMajors() && doubleIsLegalNow()) {
        balancingDouble(c);
    }
    // 1.4 A new suit of five cards or a good four with sixteen points, unless it is the other
    // major beside our major after their conventional call.
    const char newSuit = unbidSuitFiveOrGoodFour();
    if (c.open() && g.bidderPoints >= 16 && newSuit != kNoStrain &&
        !(theirSideBidFlag() && isMajorLetter(c.ourBidStrain) &&
          newSuit == otherMajorThanTheirStrain())) {
        c.choose('1', newSuit);
    }
    // 1.5 A passed partner and a long auction of theirs: no bid.
    if (c.open() && notActingMark && theirStage() >= 5 && partnerIsPassedHand() && ownBid) {
        c.noBid();
    }
    // 1.6 A long suit below their two-level bid with shortness, partner passed.
    if (c.open() && notActingMark && ownBid && c.longestSuitLength >= 6 && g.bidderHcp >= 16 &&
        g.callLevel == '2' && c.longestStrain < g.callStrain && partnerIsPassedHand() &&
        (hasVoid() || hasSingleton())) {
        c.choose('1', c.longestStrain);
    }
    // 1.7 Game in an eight-card suit.
    if (c.open() && theirSeatMark() != kUnset && c.longestSuitLength >= 8 &&
        longSuitTrickCount(c) >= 10 && notOverTheirFirstNotrump) {
        c.choose(isMinorLetter(c.longestStrain) ? '5' : '4', c.longestStrain);
    }
    // 1.8 The overcall rules.
    if (c.open() && notActingMark && notOverTheirFirstNotrump &&
        overcallRules(c.decided, c.strain)) {
        // D.O.N.T. over their notrump made the whole call.
        c.callMade = 1;
        return BalancingOutcome::Returned;
    }
    // Game in our own long suit is the level for the rules from 5 on.
    if (c.open() && !partnerIsPassedHand() && ownBid && c.ourBidStrain == c.strain &&
        c.longestSuitLength >= 6 && g.bidderPoints >= 16) {
        g.newBidLevel = (isMinorLetter(c.ourBidStrain) || isGameContract()) ? '5' : '4';
        return BalancingOutcome::AtRuleFive;
    }
    // A double recorded with our bid-rule mark is the call: the routine returns.
    if (ourSideBidFlag() && g.auctionHistory.size() != callsAtEntry) {
        recordContractAsSideBid();
        saveContract();
        c.callMade = 1;
        return BalancingOutcome::Returned;
    }
    if (c.decided) return BalancingOutcome::AfterThisGroup;
    // A passed partner and their fourth call: no bid.
    if (partnerIsPassedHand() && theirStage() >= 4) c.noBid();
    // Our own bid doubled: no bid.
    if (c.open() && ownBid && g.callBidder == kDoubledMark && g.callStrain == c.ourBidStrain) {
        c.noBid();
    }
    // Our long suit again, or a good new suit with the mark.
    if (c.open() && ownBid && (g.callLevel <= '2' || (g.callLevel == '3' && c.strain > g.callStrain)) &&
        c.strain == c.ourBidStrain && c.longestSuitLength >= 6 && g.bidderPoints >= 12) {
        const char other = unbidSuitFiveOrGoodFour();
        if (g.bidderHcp >= 13 && other != kNoStrain && other > g.callStrain &&
            ourSeatMark() == g.actingLetter) {
            c.choose('1', other);
        } else if (c.theirSavedStrain == kNotrumpLetter && c.theirSavedLevel >= '2') {
            c.noBid();
        } else {
            c.choose('1', c.strain);
        }
    }
    // Our own notrump with the competitive mark: no bid.
    if (c.open() && ownBid && c.ourBidStrain == kNotrumpLetter &&
        g.auctionCharC == g.actingLetter) {
        c.noBid();
    }
    // The re-opening double of the left-hand opponent's bid, short in their suit with a
    // five-four hand behind a passed partner.
    if (c.open() && c.theirStrain != kUnset && ownBid && g.callLevel <= '2' &&
        g.callBidder == seatLetter(lhoOf(g.bidderSeat)) && g.callBidder != c.theirBidder &&
        lengthOf(c.theirStrain) <= 2 && g.bidderHcp >= 12 && theirHighestSuitBid() != kNoStrain &&
        isFiveFour() && partnerIsPassedHand() && doubleIsLegalNow()) {
        doubleOrSpecialCall();
        g.auctionCharC = g.actingLetter;
        c.callMade = 1;
        return BalancingOutcome::Returned;
    }
    // Our own suit at most five cards long: no bid.
    if (c.open() && ownBid && c.strain == c.ourBidStrain && c.longestSuitLength <= 5) c.noBid();
    return c.decided ? BalancingOutcome::AfterThisGroup : BalancingOutcome::AtRuleFive;
}

// Rule 6: a side suit, or our suit again, after their bid. The side suit is the working strain.
void sideSuitOrOurSuit(SecondCallContext& c, char sideSuit) {
    AGlobal& g = sharedGlobal();
    const bool ownBid = ourBidIsOwn(c);
    const char ours = c.ourBidStrain;
    const std::int32_t tricks = longSuitTrickCount(c);
    const char theirSavedD = theirSavedCallD(kCallStrain);
    c.strain = sideSuit;
    // 6.1 Our six-card suit again when they showed the side suit.
    if ((g.callLevel <= '2' || (g.callLevel == '3' && sideSuit > g.callStrain)) &&
        currentCallNotOurs() && c.theirBidStrain != c.longestStrain && g.bidderPoints >= 16 &&
        c.longestSuitLength >= 6 && c.longestStrain == ours && c.longestStrain != c.theirStrain &&
        theirSavedD != ours && ourSeatMark() != kUnset && theirSavedD == sideSuit) {
        c.choose('1', ours);
        return;
    }
    // 6.2 The side suit is theirs: a seven-card suit of our own, else no bid.
    const bool theirMajorOrNotrump = c.theirStrain > kDiamondLetter;
    const bool theirBidMajorOrNotrump = c.theirBidStrain > kDiamondLetter;
    if ((sideSuit == c.theirStrain && theirMajorOrNotrump) ||
        (sideSuit == c.theirBidStrain && theirBidMajorOrNotrump) ||
        (g.auctionFlagB && ownBid && g.bidderHcp < 16) ||
        (ourSeatMark() != kUnset && theirSavedD == sideSuit)) {
        if (c.longestSuitLength >= 7 && tricks >= 10 && g.callLevel == '2' && ownBid &&
            c.longestStrain != g.callStrain) {
            c.choose('1', c.longestStrain);
        } else {
            c.noBid();
        }
        return;
    }
    const bool longMinorOfOurs = isMinorLetter(ours) && lengthInOurLastBidSuit() >= 5;
    const bool sideSuitBetween =
        sideSuit > ours && sideSuit < g.callStrain && g.callLevel == '1';
    // 6.3 Our long minor after a pass, the side suit between it and their major: no bid.
    if (ownBid && longMinorOfOurs && ourLastCallIsPass(c) && sideSuitBetween &&
        g.bidderHcp < 16 && theirSideBidFlag() && g.callStrain >= kHeartLetter) {
        c.noBid();
        return;
    }
    // 6.4 Our long minor again rather than the side suit between.
    if (longMinorOfOurs && sideSuitBetween && g.bidderPoints <= 16) {
        c.choose('1', ours);
        return;
    }
    // 6.5 A two-suiter with nineteen combined points names the side suit.
    if (sideSuit > ours && (g.callLevel == '1' || (g.callLevel == '2' && sideSuit > g.callStrain)) &&
        g.combinedPoints >= 19 && twoSuiterBidSuit() != '0') {
        c.choose(sideSuit);
        return;
    }
    // 6.6 Our six-card suit again over their two-level bid below it.
    if (ownBid && c.longestSuitLength >= 6 && g.callLevel == '2' && c.longestStrain > g.callStrain &&
        g.combinedPoints >= 16) {
        c.choose('1', ours);
        return;
    }
    // 6.7 The side suit over their change of suit, short in their suits with their suit held.
    if (ownBid && sideSuit > ours && sideSuit > g.callStrain && g.callLevel == '2' &&
        g.combinedPoints >= 17 && c.theirBidStrain != c.theirSavedStrain &&
        c.theirBidStrain != kNotrumpLetter && c.theirBidStrain != kUnset &&
        isSetLetter(c.theirBidder) && isSetLetter(c.theirSavedCaller) &&
        (checkTheirJacobyTransfer(false) || checkTheirJacobyTransfer(true)) &&
        (lengthOf(c.theirStrain) <= 1 || lengthOf(c.theirBidStrain) <= 1)) {
        c.choose('1', sideSuit);
        return;
    }
    // 6.8 A reverse into the side suit needs seventeen points with six cards of our own: the
    // same at the one level when the side suit ranks below their bid.
    if ((sideSuit > ours && g.callLevel == '2' && sideSuit > g.callStrain) ||
        (g.callLevel == '1' && sideSuit < g.callStrain)) {
        if (ownBid && c.ourBidLevel == '1' && g.combinedPoints >= 17 && c.longestSuitLength >= 6) {
            c.choose('1', sideSuit);
            return;
        }
        if (g.bidderPoints <= 16) {
            c.noBid();
            return;
        }
    }
    // 6.9 The raise switches: our suit again, a jump to three with the inverted minors off.
    const bool highCall = c.ourCallStrain >= kHeartLetter;
    const bool inverted = ourConvention("myZelInvMinorR");
    if ((highCall && !ourConvention("myLmtRF")) ||
        (!highCall && !inverted && sideSuit == c.theirStrain && c.longestSuitLength >= 6 &&
         g.bidderPoints >= 19)) {
        if (!inverted && g.callLevel < '3') {
            c.choose('3', ours);
            setOurJumpBid();
        } else if (g.callLevel > '4') {
            c.choose(ours);
            g.keepContractMark = 1;
        } else {
            c.choose('1', ours);
        }
        return;
    }
    // 6.10 Void in their two-level suit: our long suit.
    if (c.theirCallLevel == '2' && c.longestSuitLength >= 6 && ownBid &&
        theirHighestSuitBid() != kNoStrain && lengthOf(c.theirCallStrain) == 0) {
        c.choose('1', c.longestStrain);
        return;
    }
    // 6.11 Over their two-level call: no bid with a short side suit below it; over their 1NT,
    // the lead-directing double with a solid side suit.
    if (isLevelChar(c.theirCallLevel) && c.theirCallLevel >= '2') {
        if (sideSuit < c.theirCallStrain && g.bidderPoints <= 15 && lengthOf(sideSuit) < 5) {
            c.noBid();
            return;
        }
        if (c.theirBidLevel == '1' && c.theirBidStrain == kNotrumpLetter && ourLastCallIsPass(c) &&
            cardOf(ours, 3) <= kJack && holdsSolidSideSuit()) {
            if (g.callLevel <= '2' && lengthOf(unbidSuitFiveOrGoodFourExcept()) < 6) {
                c.noBid();
                return;
            }
            decideDouble(c.decided);
            if (c.decided) {
                raiseAlert(g.alertLeadDirBid, kAlertLeadDirectingDouble);
                raiseAlert(g.alertConsultM, kAlertConsultManual);
                g.auctionFlagG = 1;
                return;
            }
        }
    }
    // 6.12 The side suit is the one they named first: no bid.
    if (sideSuit == c.theirSavedStrain) {
        c.noBid();
        return;
    }
    // 6.13 Our long major rather than a minor side suit, at game with the tricks.
    if (g.callLevel <= '2' && ourLastCallIsPass(c) && ownBid && currentCallNotOurs() &&
        c.theirBidStrain != c.longestStrain && g.bidderPoints >= 16 && c.longestSuitLength >= 6 &&
        c.longestStrain != c.theirStrain && theirSavedD != ours && ourSeatMark() != kUnset &&
        isMajorLetter(ours) && isMinorLetter(sideSuit)) {
        c.choose(tricks >= 10 ? '4' : '1', ours);
        return;
    }
    // 6.14 The side suit.
    c.choose('1', sideSuit);
}

// Rule 13: the long-suit rebids; no bid when none applies.
void longSuitRebids(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const bool ownBid = ourBidIsOwn(c);
    const char longest = c.longestStrain;
    const std::int32_t length = c.longestSuitLength;
    const std::int32_t tricks = longSuitTrickCount(c);
    const Rank top = cardOf(longest, 1);
    const Rank second = cardOf(longest, 2);
    const bool theySaved = isSetLetter(c.theirSavedCaller);
    const bool markedHere = ourSeatMark() == g.actingLetter;
    const bool notDoubled = g.callBidder != kDoubledMark;
    // 13.1 Our suit again over their two-level bid when their suit is headed by our ace.
    if (second >= kTen && g.callBidder != partnerLetter() && notDoubled && g.callLevel == '2' &&
        longest > g.callStrain && g.bidderHcp >= 13 && cardOf(c.theirStrain, 1) == kAce) {
        c.choose('1', c.ourBidStrain);
        return;
    }
    // 13.2 A long suit not vulnerable after partner's pass, a jump with seven cards.
    if (g.callLevel == '2' && g.combinedPoints >= 19 && tricks >= 9 && ownBid &&
        ourLastCallIsPass(c) && g.callBidder != c.ourBidder && g.callBidder != partnerLetter() &&
        !ourSideVulnerable()) {
        c.choose('1', longest);
        if (length >= 7 && longest > g.callStrain && tricks >= 10) {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        return;
    }
    // 13.3 Twelve points with the king second in the long suit.
    if (g.bidderHcp >= 12 && second == kKing && theySaved) {
        c.choose('1', longest);
        return;
    }
    // 13.4 A second suit above their bid beside a good six-card suit.
    const char otherSuit = unbidSuitFiveOrGoodFourExcept();
    if (ownBid && g.bidderHcp >= 10 && length >= 6 && second >= kQueen &&
        otherSuit != kNoStrain && otherSuit > g.callStrain &&
        (g.bidderHcp >= 13 || isMajorLetter(c.theirBidStrain) || isMinorLetter(c.ourBidStrain) ||
         g.auctionCharB == kUnset || !markedHere || isMinorLetter(otherSuit))) {
        c.choose('1', otherSuit);
        return;
    }
    // 13.5 Our suit again with the mark, their suit not stopped.
    if (g.bidderHcp >= 10 && length >= 6 && second >= kQueen && g.callLevel == '2' && theySaved &&
        markedHere && g.combinedPoints >= 16 && tricks >= 9 && theirHighestSuitBid() != kNoStrain &&
        !checkTheirTransferOrBrozel(false)) {
        c.choose('1', c.ourBidStrain);
        return;
    }
    // 13.6 Game in our eight-card suit with the mark.
    if (length >= 8 && second >= kQueen && g.callLevel <= '2' && ownBid && theySaved &&
        markedHere && tricks >= 10) {
        c.choose('4', c.ourBidStrain);
        return;
    }
    const bool notOverTheMark = g.callBidder != ourSeatMark();
    // 13.7 An ace-headed suit, void in their suit.
    if (length >= 6 && top == kAce && g.callLevel <= '2' && ownBid && theySaved && markedHere &&
        notDoubled && notOverTheMark && c.theirBidStrain == c.theirStrain &&
        c.theirBidStrain != c.theirSavedStrain && g.combinedPoints >= 15 && tricks >= 8 &&
        suitWithLength(0) == c.theirStrain) {
        c.choose('1', longest);
        return;
    }
    // 13.8 A seven-card suit, short in their repeated suit.
    if (length >= 7 && tricks >= 10 && g.callLevel == '2' && theySaved && ownBid &&
        c.theirBidStrain == c.theirSavedStrain && notDoubled && g.callBidder != c.ourBidder &&
        g.combinedPoints >= 15 &&
        (c.theirStrain == suitWithLength(0) || c.theirStrain == suitWithLength(1))) {
        c.choose('1', longest);
        return;
    }
    // 13.9 ACOL: spades after our clubs with five of each.
    if (ownBid && c.ourBidStrain == kClubLetter && ourConvention("myACOLF") &&
        equalTwoSuiterTopSuit() == kSpadeLetter && lengthOf(kClubLetter) == 5 &&
        g.callLevel <= '2' && theySaved && notDoubled && g.callStrain < kSpadeLetter &&
        g.combinedPoints >= 15) {
        c.choose('1', kSpadeLetter);
        return;
    }
    // 13.10 ACOL: a six-card suit, short in the suit they named first.
    if (ownBid && ourConvention("myACOLF") && g.callLevel <= '2' && theySaved && notDoubled &&
        length >= 6 && theirSideBidFlag() && longest > g.callStrain && g.combinedPoints >= 16 &&
        (c.theirSavedStrain == suitWithLength(1) || c.theirSavedStrain == suitWithLength(0))) {
        c.choose('1', longest);
        return;
    }
    // 13.11 An ace-headed suit over their undoubled 1NT, singleton in their suit.
    if (length >= 6 && top == kAce && g.callLevel == '1' && ourLastCallIsPass(c) && ownBid &&
        theySaved && markedHere && g.callStrain == kNotrumpLetter && !isDoubledMark(g.callBidder) &&
        g.combinedPoints >= 15 && notOverTheMark && tricks >= 8 &&
        suitWithLength(1) == c.theirStrain) {
        c.choose('1', longest);
        return;
    }
    // 13.12 A seven-card suit over their change of suit without intermediate overcalls.
    if (length >= 7 && tricks >= 10 && g.callLevel == '2' && ourLastCallIsPass(c) &&
        g.callStrain != kNotrumpLetter && ownBid && theySaved && markedHere && notDoubled &&
        c.theirBidStrain != c.theirSavedStrain && g.combinedPoints >= 16 && notOverTheMark &&
        !ourConvention("myint_OvercallF")) {
        c.choose('1', longest);
        return;
    }
    // 13.13 Otherwise no bid.
    c.noBid();
}

}  // namespace

SecondCallResume competitiveNewSuitRules(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (!c.open()) return SecondCallResume::NextGroup;
    const bool ownBid = ourBidIsOwn(c);
    // 1. The balancing rebid with the raise switches.
    bool skipRulesTwoToFour = false;
    switch (balancingRebid(c, g.auctionHistory.size())) {
        case BalancingOutcome::Returned:
            return SecondCallResume::CallMade;
        case BalancingOutcome::AfterThisGroup:
            return SecondCallResume::OverTheirFourLevelMajor;
        case BalancingOutcome::AtRuleFive:
            skipRulesTwoToFour = true;
            break;
        case BalancingOutcome::NotRun:
            break;
    }
    // 2. Over their jump overcall: the competitive notrump rules make the call, or no bid.
    if (!skipRulesTwoToFour && theirBidIsSingleJump()) {
        skipRulesTwoToFour = true;
        if (competitiveNotrumpCallMade(c)) {
            if (namesStrain(c.strain)) {
                recordContractAsSideBid();
                saveContract();
            }
            return callMadeByCallee(c);
        }
        if (g.keepContractMark) c.noBid();
    }
    // 3. Double of their 1NT with nineteen points at the Advanced level.
    if (!skipRulesTwoToFour && c.open() && g.levelAdvanced && currentCallNotOurs() &&
        currentCallIs('1', kNotrumpLetter) && g.bidderPoints >= 19 && doubleIsLegalNow()) {
        doubleOrSpecialCall();
        return callMadeByCallee(c);
    }
    // 4. A strong hand after partner's pass: the competitive double.
    if (!skipRulesTwoToFour && c.open() && g.callLevel <= '2' && isLevelChar(c.theirBidLevel) &&
        g.auctionLetters[3] == kUnset && ourLastCallIsPass(c) && !markedSuitsPatternTest() &&
        isStrainChar(c.theirStrain) && !lhoPassCountPositive() &&
        (hcpPlusShape() >= 16 || hasSupportForUnbidSuits()) && hasRaiseValues() &&
        g.bidderPoints >= 16 && canCompeteOverTheirSuit()) {
        doubleOverOpponentsTwoBid(static_cast<char>(c.stoppedSuits), c.decided, c.strain);
    }
    // 5. A long suit with the king second.
    if (c.open() && g.levelAdvanced && g.weakJumpOvercallLetter() != g.actingLetter &&
        g.callLevel <= '2' && theirSideBidFlag() && ownBid && c.longestSuitLength >= 6 &&
        cardOf(c.longestStrain, 2) == kKing &&
        (g.bidderHcp >= 13 || g.callLevel != '2' || c.longestStrain > g.callStrain)) {
        c.choose('1', c.longestStrain);
    }
    // 6. A side suit or our suit again.
    const char sideSuit = firstSideSuitWithHonour();
    if (c.open() && unbidSuitFiveOrGoodFourExcept() != kNoStrain && sideSuit != kNoStrain &&
        g.doublerLetter == '0') {
        const bool overTwoNotrump = currentCallIs('2', kNotrumpLetter);
        const bool needsValues =
            g.callLevel > '2' || overTwoNotrump || ourSeatMark() == g.actingLetter;
        const std::int32_t needed = (overTwoNotrump && ownBid) ? 19 : 16;
        if (!needsValues || g.bidderPoints >= needed) sideSuitOrOurSuit(c, sideSuit);
    }
    // 7. Double with nineteen points after our bid-rule mark.
    if (c.open() && g.levelAdvanced && !g.redoubleCallMark && ourSideBidFlag() &&
        g.bidderPoints >= 19 && !checkTheirTransferOrBrozel(false) && doubleIsLegalNow()) {
        doubleOrSpecialCall();
        return callMadeByCallee(c);
    }
    // 8. After our two-suited bid: the two-suiter's top suit, else the longest suit.
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    if (c.open() && !g.levelBasic && g.redoubleCallMark && ourSideBidFlag() &&
        (g.bidderPoints >= 19 ||
         (rhoPassedSinceMyBid() && !partnerRhoPassedSinceBid() && g.callLevel == '1')) &&
        (c.longestSuit != 0 || twoSuiterTop != '0')) {
        c.choose('1', twoSuiterTop != '0' ? twoSuiterTop : c.longestStrain);
    }
    // 9. A long suit worth bidding at its level, from a seat without the mark: sixteen points,
    // or fifteen not vulnerable with a minor over their two-level change of suit. The long-suit
    // choice always decides, and the search goes on at the four-level-major group.
    const bool fifteenWithMinor = g.bidderPoints == 15 && !ourSideVulnerable() &&
                                  isStrainChar(c.theirCallStrain) &&
                                  isMinorLetter(c.longestStrain) && g.callLevel <= '2' &&
                                  c.theirCallStrain != c.theirBidStrain;
    if (c.open() && g.callLevel <= '3' && c.longestSuitLength >= 6 && ourSeatMark() == kUnset &&
        longSuitWorthBidAtLevel() && (g.bidderPoints >= 16 || fifteenWithMinor)) {
        longSuitBidWithJump(c.decided, c.strain);
        return SecondCallResume::OverTheirFourLevelMajor;
    }
    // 10. A free bid without negative doubles.
    const char freeSuit = unbidSuitWithHonour();
    if (c.open() && !ourConvention("myNegDblF") && g.callBidder != partnerLetter() &&
        c.longestSuitLength >= 5 && freeSuit != kNoStrain &&
        (g.callLevel == '1' || (g.callLevel == '2' && freeSuit > g.callStrain)) &&
        (g.bidderPoints >= 16 ||
         (g.bidderPoints >= 12 && ((hasVoid() && hasSingleton()) || twoOrMoreSingletons())))) {
        c.choose('1', freeSuit);
    }
    // 11. A new five-card suit with shortness in their suit.
    const char unbid = chooseUnbidSuit();
    const Rank theirCard = cardOf(c.theirStrain, 1);
    if (c.open() && c.longestSuitLength >= 6 && g.callBidder != partnerLetter() &&
        unbid != kNoStrain && (g.callLevel <= '3' || (g.callLevel == '4' && unbid > g.callStrain)) &&
        g.bidderHcp >= 10 && g.combinedPoints >= 17 && !singletonHonourNotAce() &&
        c.theirStrain != kUnset && lengthOf(c.theirStrain) <= 1 && theirCard != kKing &&
        theirCard != kQueen) {
        c.choose('1', unbid);
    }
    // 12. Over their support double: our good six-card suit.
    if (c.open() && theirConvention("mySupportDbF") && g.callLevel <= '2' &&
        c.theirBidLevel == '1' && c.theirBidStrain != c.theirSavedStrain &&
        c.longestSuitLength >= 6 && g.combinedPoints >= 19 && cardOf(c.longestStrain, 1) >= kKing &&
        cardOf(c.longestStrain, 2) >= kJack && theirHighestSuitBid() == c.theirSavedStrain &&
        theirSavedCallD(kCallLetter) == kDoubledMark) {
        c.choose(c.longestStrain);
    }
    // 13. The long-suit rebids.
    if (c.open()) longSuitRebids(c);
    return SecondCallResume::NextGroup;
}
