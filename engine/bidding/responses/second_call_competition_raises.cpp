// Raises and rebids of our suit while the opponents compete, the hand-over to the suit rules
// after partner's pre-empt, the Michaels continuation, the notrump and minor calls of a passed
// partnership, and the penalty doubles and passes that close the group.

#include "engine/bidding/contested/two_suited_continuation.h"
#include "engine/bidding/continuations/second_call_acol_rules.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/second_call_competitive_groups.h"
#include "engine/bidding/responses/second_call_group_steps.h"
#include "engine/bidding/responses/second_call_group_terms.h"
#include "engine/bidding/responses/second_call_suit_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

using Resume = SecondCallResume;

// The cheaper-held minor: diamonds when clubs are shorter, else clubs.
char longerMinor() {
    return lengthOf(kClubLetter) < lengthOf(kDiamondLetter) ? kDiamondLetter : kClubLetter;
}

// The suit a passed partner's opener names at its cheapest level (rule 3): U, or the higher
// of two equal long suits when it ranks above their first bid.
char openersNewSuit(const SecondCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    if (g.callLevel == '1') return unbid;
    if (g.callLevel == '2' && isSuitLetter(unbid) && unbid > c.theirStrain && unbid != c.theirSavedStrain &&
        c.longestSuitLength >= 5) {
        return unbid;
    }
    return kNoStrain;
}

// 11. A passed partnership after our notrump: the minor, or notrump by the hand's strength.
// A 4-3-3-3 hand counts one point more for these tests only.
void passedPartnershipNotrump(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t bonus = notFour333() == 0 ? 1 : 0;
    g.bidderPoints += bonus;
    const std::int32_t points = g.bidderPoints;
    g.bidderPoints -= bonus;
    const bool partnerBidLast = g.callBidder == partnerLetter();
    // a. Over partner's bid after our 2NT with their major named: the longer minor.
    if (partnerBidLast && c.ourCallLevel == '2' && isMajorLetter(theirHighestSuitBid()) && c.longestSuit == 0) {
        cheapestBid(c, longerMinor());
        c.protectedCallMark = 1;
        return;
    }
    // b. A balanced hand raises notrump with its values.
    if (isBalanced() && ((g.callLevel < '4' && c.ourCallLevel == '2' && points >= 6) ||
                         (g.callLevel < '3' && c.ourCallLevel == '1' && points >= 11))) {
        cheapestBid(c, kNotrumpLetter);
        c.protectedCallMark = 1;
        return;
    }
    // c. Notrump again against vulnerable opponents at the two level.
    const bool theirSavedCallIsPass = c.theirSavedLevel == kNoLevel || c.theirSavedStrain == kNoStrain;
    if (theirSideVulnerable() && c.ourCallLevel == '1' && g.callLevel == '2' && !theirSavedCallIsPass) {
        if ((points >= 9 && (notFive332() == 0 || notFour432() == 0)) || (points >= 8 && notFour333() == 0)) {
            cheapestBid(c, kNotrumpLetter);
            c.protectedCallMark = 1;
        }
        return;
    }
    // d. Their two-level bid after our 2NT, partner's bid last: the longer minor.
    if (c.ourCallLevel == '2' && c.theirSavedLevel == '2' && theirHighestSuitBid() != kNoStrain && partnerBidLast) {
        cheapestBid(c, longerMinor());
        c.protectedCallMark = 1;
    }
}

// Rules 8 to 14: the jump raise over their double, the minimum pass, the Michaels
// continuation, the passed partnership's calls, and the closing doubles and passes.
Resume fromJumpRaise(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool bidByUsBefore = g.auctionCharsA[kCallLetter] == g.actingLetter;
    const bool noLongSuit = noEqualTwoSuiter() && c.longestSuitLength < 6;
    // 8. Jump raise over their double with four good trumps and a fit.
    if (c.open() && c.supportLength >= 4 && cardOf(c.ourCallStrain, 2) >= kTen &&
        c.theirBidStrain != c.ourBidStrain && theirSideBidFlag() && lhoIsPassedHand() && !bidByUsBefore &&
        g.callLevel == '1' && noLongSuit && partnerIsPassedHand() && g.combinedPoints >= 15 &&
        g.callBidder == kDoubledMark) {
        c.choose('3', c.ourBidStrain);
        raiseOurHighestSuitBid(c.ourBidStrain);
        c.constructiveMark = 1;
        setOurJumpBid();
        return Resume::NextGroup;
    }
    // 9. Minimum pass behind a passed partner or after our pass.
    if (c.open() && theirSideBidFlag() && !bidByUsBefore && (g.callLevel >= '3' || noLongSuit) &&
        (partnerIsPassedHand() || ourLastCallIsPass(c)) && g.bidderPoints < 16) {
        c.noBid();
        return Resume::NextGroup;
    }
    // 10. Michaels continuation over their notrump.
    if (c.open() && g.levelAdvanced && theirSeatMark() != kUnset && c.ourCallLevel == '1' &&
        (c.theirCallLevel == '2' || (c.theirCallLevel == '1' && g.auctionCharC == partner && isPassedHand() &&
                                     lhoIsPassedHand() && rhoIsPassedHand())) &&
        c.theirCallStrain == kNotrumpLetter && !ourSideBidFlag()) {
        michaelsTwoHigherContinuation();
        c.callMade = 1;
        return Resume::CallMade;
    }
    // 11. Passed partnership after our notrump.
    if (c.open() && bothHandsPassed() && g.auctionCharC == partner && !ourSideBidFlag() &&
        c.ourCallStrain == kNotrumpLetter) {
        passedPartnershipNotrump(c);
    }
    // 12. Penalty double of their five-level save over partner's game. A double the auction
    // does not allow (their save already doubled) is not made, and the closing rules go on.
    if (c.open() && (g.bidderPoints >= 13 || losingTrickCount() < 19) && rhoIsPassedHand() &&
        partnerMadeOurBid(c) && c.ourBidLevel == '4' && g.callBidder != partner && g.callLevel >= '5' &&
        lhoIsPassedHand() && theirSeatMark() != kUnset && !ourSideBidFlag() && g.auctionCharC != partner) {
        decideDouble(c.decided);
        if (c.decided) return Resume::NextGroup;
    }
    // 13. A new suit at the one level by the seat carrying our mark.
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    if (c.open() && g.callLevel == '1' && c.theirBidder == c.theirSavedCaller &&
        (g.bidderPoints >= 12 || losingTrickCount() < 15) && bothHandsPassed() &&
        ourSeatMark() == g.actingLetter && ourBidIsOwn(c) && g.auctionCharC != kNoLevel &&
        g.auctionCharC != g.actingLetter && g.auctionCharC != partner && theirStage() == 2 &&
        unbid != kNoStrain && unbid < c.ourBidStrain && unbid != c.theirCallStrain) {
        cheapestBid(c, unbid);
        c.constructiveMark = 1;
        return Resume::NextGroup;
    }
    // 14. Passed out: both hands passed and nothing to add.
    if (c.open() && bothHandsPassed() && ourSeatMark() != partner && !ourSideBidFlag() &&
        g.auctionCharC != partner) {
        c.noBid();
    }
    return Resume::NextGroup;
}

}  // namespace

SecondCallResume competitionRaiseAndPassedNotrump(SecondCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.raisesFromJumpRaise) return fromJumpRaise(c);
    if (!c.open()) return Resume::NextGroup;
    const char partner = partnerLetter();
    const bool bidByUsBefore = g.auctionCharsA[kCallLetter] == g.actingLetter;

    // 1. Rebid of a long suit at a low level behind a passed partner.
    if (theyHaveBid(c) && c.longestSuitLength >= 6 && ourBidIsOwn(c) &&
        (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < c.ourBidStrain)) && theirSideBidFlag() &&
        (partnerIsPassedHand() || ourLastCallIsPass(c)) && g.bidderPoints < 16 &&
        (g.auctionCharB == kUnset || c.longestSuitLength >= 7)) {
        cheapestBid(c, c.ourBidStrain);
        return Resume::NextGroup;
    }
    // 2. Partner's pre-empt over their suit: the suit rules make the call.
    if (theirSideBidFlag() && g.weakJumpOvercallLetter() != partner && c.theirStrainIndex >= 1 &&
        isLevelChar(c.ourBidLevel) && c.ourBidLevel >= '3' && partnerMadeOurBid(c) && ourLastCallIsPass(c)) {
        secondCallSuitRules();
        c.callMade = 1;
        return Resume::CallMade;
    }
    // 3. A passed partner's opener names a new suit, short in theirs.
    const char newSuit = openersNewSuit(c);
    if (theirSideBidFlag() && g.auctionCharB == kUnset && namesStrain(c.theirSavedStrain) && newSuit != kNoStrain &&
        partnerIsPassedHand() && ourLastCallIsPass(c) && g.bidderPoints >= 13 && g.bidderPoints <= 15 &&
        c.theirStrainIndex >= 1 && lengthOf(c.theirStrain) <= 1) {
        const char top = equalTwoSuiterTopSuit();
        cheapestBid(c, top != '0' && top != newSuit && top > c.theirSavedStrain ? top : newSuit);
        return Resume::NextGroup;
    }
    // 4. Support for partner's suit at the two level: the raise; short in it the second call in
    // competition makes the call.
    if (g.auctionCharB != kUnset && theirSideBidFlag() && !bidByUsBefore &&
        (g.callLevel == '2' || (g.callLevel == '3' && c.theirStrain < c.ourBidStrain)) && ourLastCallIsPass(c) &&
        !partnerIsPassedHand() && g.bidderPoints >= 13) {
        if (lengthInOurLastBidSuit() < 2) {
            secondCallAcolRules();
            c.callMade = 1;
            return Resume::CallMade;
        }
        raiseOurSuit(c);
        return Resume::NextGroup;
    }
    // 5. Three-level competition: raise partner's major with three trumps.
    if (theirSideBidFlag() && theirSideFlagFBit() && partnerMadeOurBid(c) && isMajorLetter(c.ourBidStrain) &&
        g.callLevel == '3' && g.callBidder != g.actingLetter && g.callBidder != partner &&
        lengthOf(c.ourBidStrain) >= 3 && g.callStrain < c.ourBidStrain) {
        raiseOurSuit(c);
        return Resume::NextGroup;
    }
    // 6. Weak raise of partner's major at the Advanced level.
    if (g.levelAdvanced && theirSideBidFlag() && g.auctionCharB == kUnset && !ourBidIsOwn(c) && !bidByUsBefore &&
        (g.callLevel == '1' || (g.callLevel == '2' && noEqualTwoSuiter() && c.longestSuitLength < 6)) &&
        (partnerIsPassedHand() || ourLastCallIsPass(c)) && g.bidderPoints < 10 && isMajorLetter(c.ourBidStrain) &&
        lengthOf(c.ourBidStrain) >= 3) {
        raiseOurSuit(c);
        return Resume::NextGroup;
    }
    // 7. Raise by a passed pair over their two-level bid.
    if (theirSideBidFlag() && (g.secondCallChars[kCallLetter] != kUnset || theirStage() >= 3) &&
        g.auctionCharsA[kCallLetter] == kNoLevel && g.callLevel == '2' && g.callStrain < c.ourBidStrain &&
        currentCallByOpponent() && bothHandsPassed() && partnerMadeOurBid(c) && g.combinedPoints >= 10 &&
        lengthOf(c.ourBidStrain) >= 4) {
        raiseOurSuit(c);
        c.constructiveMark = 1;
        return Resume::NextGroup;
    }
    return fromJumpRaise(c);
}
