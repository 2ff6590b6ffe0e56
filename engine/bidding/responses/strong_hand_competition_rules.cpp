// The strong hand's own call when our side has its bid-rule mark and the opponents compete: a
// major over their diamonds, a double of their high contract with their suit stopped, notrump
// on a balanced hand, a cue bid with a void, the long suit (at game or slam when the shape
// says so), and the take-out doubles of a strong hand with both majors.

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/second_call_late_groups.h"
#include "engine/bidding/responses/second_call_late_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

namespace {

// A double of the strong hand: the side's bid-rule mark goes with it. Only a double the
// auction allows is made.
bool strongHandDouble(Flag& decided) {
    if (!doubleIsLegalNow()) return false;
    AGlobal& g = sharedGlobal();
    g.auctionFlagD = 1;
    copyBidFlagToOurSide();
    recordDoubleOrRedouble();
    decided = 1;
    return true;
}

// A penalty double of their contract.
bool strongHandPenaltyDouble(Flag& decided) {
    if (!doubleIsLegalNow()) return false;
    decided = 1;
    recordDouble();
    recordDoubleOrRedouble();
    return true;
}

// 5-3-3-2 or 4-4-3-2.
bool semiBalanced() {
    return notFive332() == 0 || notFour432() == 0;
}

// Four cards in both majors.
bool bothFourCardMajors() {
    return lengthOf(kSpadeLetter) >= 4 && lengthOf(kHeartLetter) >= 4;
}

// Rule 6: the long suit with nineteen points, at the level the hand and the auction give.
void longSuitLevel(Flag& decided, char& strain, char longest, std::int32_t length, char theirs) {
    AGlobal& g = sharedGlobal();
    const std::int32_t tricks = playingTricksLongSuit() + length;
    const bool notPartnersOrDoubled =
        g.callBidder != partnerLetter() && g.callBidder != kDoubledMark;
    const bool theyOpenedTwo = ourSideFlagF() != 0;
    const bool voidInTheirs = suitWithLength(0) == theirs;
    strain = longest;
    decided = 1;
    const char theirBid = theirLastBid(kCallStrain);
    // Game in a major opposite their two-level opening with a void in their suit.
    if (g.callLevel < '4' && g.combinedPoints >= 22 && isMajorLetter(longest) &&
        theirBid > kClubLetter && theyOpenedTwo && voidInTheirs) {
        g.newBidLevel = '4';
        return;
    }
    // Game in a seven-card major with the tricks.
    if (g.callLevel < '4' && g.combinedPoints >= 25 && isMajorLetter(longest) && length >= 7 &&
        tricks >= 10 && !theyOpenedTwo) {
        g.newBidLevel = '4';
        return;
    }
    // Their 3S over a passed partner without the values for four: no bid.
    if (currentCallIs('3', kSpadeLetter) && notPartnersOrDoubled && g.combinedPoints <= 20 &&
        partnerIsPassedHand()) {
        strain = kNoStrain;
        g.keepContractMark = 1;
        return;
    }
    // A slam with three aces and a void in their suit.
    if (g.callLevel < '6' && notPartnersOrDoubled && g.combinedPoints >= 28 &&
        !isTheirStrongTwoBid() && theyOpenedTwo && voidInTheirs && aceCount() == 3) {
        g.newBidLevel = '6';
        return;
    }
    // Short in their suit over their two-level opening: a take-out double.
    if (g.callLevel < '4' && g.bidderHcp >= 19 && theyOpenedTwo && !isTheirStrongTwoBid() &&
        (voidInTheirs || (suitWithLength(1) == theirs && cardOf(theirBid, 1) == kAce)) &&
        doubleIsLegalNow()) {
        recordDoubleOrRedouble();
        g.auctionFlagD = 1;
        copyBidFlagToOurSide();
        return;
    }
    // At the four level without eleven tricks: no bid.
    if (g.callLevel >= '4' && tricks < 11) {
        strain = kNoStrain;
        g.keepContractMark = 1;
        return;
    }
    g.newBidLevel = '1';
}

}  // namespace

void strongHandCompetitionRules(Flag& decided, Flag& scratch, char& strain) {
    AGlobal& g = sharedGlobal();
    if (decided) return;
    const std::int32_t longestIndex = longestSuit();
    const bool hasLongest = longestIndex != 0;
    const char longest = strainChar(longestIndex);
    const std::int32_t length = longestSuitLength();
    const char theirs = theirLastBidStrain();
    const char theirBid = theirLastBid(kCallStrain);
    const bool stopper = checkTheirTransferOrBrozel(false);
    const bool partnerPassed = partnerLastCallStrain() == kNoStrain;
    // 1. A five-card major over their diamonds at the three level, short in diamonds.
    if (g.callLevel >= '3' && g.bidderHcp >= 19 && currentCallNotOurs() && ourSideFlagF() &&
        theirBid == kDiamondLetter &&
        (lengthOf(kSpadeLetter) >= 5 || lengthOf(kHeartLetter) >= 5) &&
        (suitWithLength(0) == theirBid ||
         (suitWithLength(1) == theirBid && !singletonHonourNotAce()))) {
        strain = lengthOf(kSpadeLetter) >= 5 ? kSpadeLetter : kHeartLetter;
        decided = 1;
        return;
    }
    // 2. Their four-level contract doubled with their suit stopped, without a six-card suit
    // of nineteen points to bid.
    if (g.callLevel >= '4' && g.bidderHcp >= 19 && currentCallNotOurs() &&
        g.callBidder != kRedoubledMark && stopper && !(g.bidderPoints >= 19 && length >= 6) &&
        strongHandPenaltyDouble(decided)) {
        return;
    }
    // 3. Their unmarked three-level bid doubled when partner has passed.
    if (g.callLevel < '4' && theirHighBidUnmarked() && stopper && partnerPassed &&
        !partnerRhoPassedSinceBid() && g.bidderPoints >= 19 && strongHandDouble(decided)) {
        return;
    }
    // 4. Notrump with their suit stopped on a balanced hand, a jump over partner's pass.
    if (stopper && ((g.bidderPoints >= 22 && semiBalanced()) ||
                    (g.bidderPoints >= 21 && notFour333() == 0))) {
        strain = kNotrumpLetter;
        decided = 1;
        if (g.callLevel < '3' && partnerPassed) {
            g.newBidLevel = static_cast<char>(g.callLevel + 1);
            setJumpShift(kNotrumpLetter);
        }
        return;
    }
    // 5. The cue bid of their suit with twenty-three points and a void.
    if (g.bidderHcp >= 23 && hasLongest && hasVoid()) {
        strain = theirs;
        decided = 1;
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        g.bidDecidedFlag = 1;
        return;
    }
    // 6. The long suit with nineteen points while partner's right-hand opponent has not passed.
    if (g.bidderPoints >= 19 && hasLongest && !partnerRhoPassedSinceBid()) {
        longSuitLevel(decided, strain, longest, length, theirs);
        return;
    }
    // 7. A penalty double of their three-level contract on a balanced hand of 20 to 24, notrump
    // with their suit stopped, the long suit with few losers, or the overcall of a long suit.
    if (g.callLevel >= '3' && stopper && checkTheirTransferOrBrozel(true) && g.bidderHcp >= 20 &&
        g.bidderHcp <= 24 && isBalanced() && currentCallByOpponent() &&
        strongHandPenaltyDouble(decided)) {
        return;
    }
    if (stopper && ((g.bidderPoints >= 19 && semiBalanced()) ||
                    (g.bidderPoints >= 18 && notFour333() == 0))) {
        g.newBidLevel = '1';
        strain = kNotrumpLetter;
        decided = 1;
        return;
    }
    const bool fewLosers = losingTrickCount() <= 10 && hasLongest;
    if ((g.bidderPoints >= 16 && fewLosers && partnerRhoPassedSinceBid()) ||
        (g.bidderPoints >= 21 && fewLosers && !partnerRhoPassedSinceBid() &&
         (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < longest)))) {
        g.newBidLevel = '1';
        strain = longest;
        decided = 1;
        return;
    }
    if (length >= 7 && cardOf(longest, 2) >= kJack) {
        chooseOvercall(0, strain, decided, scratch);
        if (decided) return;
    }
    // 8. A five-card suit below the three level: a jump shift with nineteen points, else a
    // simple bid above their suit.
    if (currentCallNotOurs() && g.callLevel < '3' && length >= 5) {
        g.newBidLevel = '1';
        strain = longest;
        if (g.bidderPoints >= 19) {
            jumpShiftLevel(longest);
            decided = 1;
            return;
        }
        if (longest > theirs && longest != theirBid) decided = 1;
        return;
    }
    // 9. The take-out double with both majors, the long suit, and the doubles of a strong hand.
    const bool notMine = g.callBidder != g.actingLetter;
    if (length < 6 && isMinorLetter(theirs) && bothFourCardMajors() && g.callLevel < '4' &&
        notMine && suitWithLength(0) == theirs && hcpPlusShape() >= 18 && !theirSideFlagFBit() &&
        stoppedSuitCount(true) >= 3 && strongHandDouble(decided)) {
        return;
    }
    if (hasLongest && g.bidderPoints >= 16 &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < longest)) && notMine) {
        g.newBidLevel = '1';
        strain = longest;
        decided = 1;
        return;
    }
    if (g.levelAdvanced && !partnerIsPassedHand() && theirHighestSuitBid() != kNoStrain &&
        g.bidderPoints >= 16 && g.callLevel < '4' && notMine) {
        strongHandDouble(decided);
        return;
    }
    if (partnerIsPassedHand() && g.callLevel >= '4' && isSetLetter(theirLastBid(kCallLetter))) {
        if ((g.bidderHcp >= 19 || (g.bidderHcp >= 16 && ourLastCall(kCallLetter) == partnerLetter())) &&
            notMine) {
            strongHandPenaltyDouble(decided);
        }
        return;
    }
    if ((isMinorLetter(theirs) || theirs == kUnset) && bothFourCardMajors() && g.callLevel <= '3' &&
        currentCallNotOurs() && hcpPlusShape() >= 22 && !theirSideFlagFBit() &&
        stoppedSuitCount(true) >= 3) {
        strongHandDouble(decided);
    }
}
