// The tail of the response cascade, second group: the answers to a redouble and to partner's
// take-out double, flat raises, doubles and passes over partner's two-bid, 2NT with twelve,
// Drury, passed-hand responses, jumps with shape, and raises and passes at the four and five
// level.

#include <cstdint>

#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/response_context.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

namespace {

void markConsidered() {
    AGlobal& g = sharedGlobal();
    g.responseMeaningA = 1;
    g.bidDecidedFlag = 1;
}

// The raise of partner's suit that ends the routine.
TailStep raiseAndReturn(ResponseContext& c, char level) {
    sharedGlobal().newBidLevel = level;
    c.decided = 1;
    raiseOurHighestSuitBid(c.ourBidStrain);
    c.bidStrain = c.ourCallStrain;
    markConsidered();
    return TailStep::Return;
}

TailStep passHere(ResponseContext& c) {
    c.pass();
    return TailStep::Return;
}

std::int32_t voidCount() {
    std::int32_t voids = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (lengthOfSuit(suit) == 0) ++voids;
    }
    return voids;
}

// 16. Over their four- and five-level bids: raise, bid our own major, or pass.
TailStep fourAndFiveLevelCompetition(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char C = c.ourCallStrain;
    const std::int32_t support = c.supportLen;
    const std::int32_t points = g.combinedPoints;
    // a. Five trumps: five of a minor, the cheapest raise, or pass.
    if (support >= 5) {
        if (points >= 15 && g.callLevel == '4' && isMinorLetter(C)) return raiseAndReturn(c, '5');
        if ((points >= 12 && g.callLevel == '4' && isMajorLetter(C)) ||
            (points >= 15 && g.callLevel == '5' && isMinorLetter(C) && C > g.callStrain)) {
            return raiseAndReturn(c, '1');
        }
        return passHere(c);
    }
    // b. Four trumps and twelve over their four-level bid below partner's major.
    if (support == 4 && points >= 12 && g.callLevel == '4' && isMajorLetter(C) && C > g.callStrain) {
        return raiseAndReturn(c, '1');
    }
    // c. Five of partner's minor over their major, short in it.
    if (support >= 3 && points >= 15 && g.callLevel == '4' && isMinorLetter(C) &&
        isMajorLetter(g.callStrain) && lengthOfSuit(g.curSuit) <= 1 && c.longestIndex == 0) {
        g.newBidLevel = '1';
        c.decided = 1;
        raiseOurHighestSuitBid(c.ourBidStrain);
        c.bidStrain = C;
        return TailStep::Return;
    }
    // d. Partner's four of a minor with a fit: raise, game forcing with cue-bid values.
    if (g.callBidder == partnerLetter() && c.ourCallLevel == '4' && isMinorLetter(C) &&
        c.theirBidStrain != kClubLetter && ourSideFlagF() && points >= 10 &&
        (support >= 4 || (support >= 3 && workRank(g.curSuit, 1) >= kQueen))) {
        g.newBidLevel = '1';
        c.decided = 1;
        raiseOurHighestSuitBid(C);
        if (points >= 13 || hasVoid() || (hasSingleton() && !singletonHonourNotAce())) {
            raiseAlert(g.alertConsultM, kAlertConsultManual);
            setOurSideFlagB();
            setOurSideGameForcing(1);
        }
        c.bidStrain = C;
        markConsidered();
        return TailStep::Return;
    }
    // e. Our own long major over their four-level minor.
    if (c.ourBidder == partnerLetter() && points >= 14 && g.callLevel == '4' && c.theirBidLevel == '4' &&
        isMinorLetter(c.theirBidStrain) && c.theirBidder != kDoubledMark && c.longestLen >= 6 &&
        (c.longestIndex == kSpades || c.longestIndex == kHearts) &&
        playingTricksLongSuit() + c.longestLen >= 9 &&
        lengthOfSuit(theirLastBidStrainIndex()) <= 2 && support <= 3) {
        c.bid(c.longestStrain);
        markConsidered();
        return TailStep::Epilogue;
    }
    // f. The raise over their two-level bid; otherwise pass.
    if (c.ourBidder == partnerLetter() && points >= 9 && g.callBidder != partnerLetter() &&
        c.theirBidLevel == '2' && (g.callLevel == '4' || (g.callLevel == '5' && C > g.callStrain)) &&
        c.theirBidStrain != kNotrumpLetter && c.theirBidStrain >= kDiamondLetter &&
        c.theirBidder != kDoubledMark && lengthOfSuit(theirLastBidStrainIndex()) <= 2 && support >= 1 &&
        ourSideFlagF() && !(theirConvention("myACOLF") && isMinorLetter(c.theirBidStrain))) {
        c.bid(C);
        raiseOurHighestSuitBid(C);
        markConsidered();
        c.goodSuitMark = 1;
        return TailStep::Epilogue;
    }
    return passHere(c);
}

}  // namespace

TailStep competitionRaises(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char C = c.ourCallStrain;
    const std::int32_t n = c.longestLen;
    const char L = c.longestStrain;
    const bool passed = isPassedHand();
    const bool flat = notFour333() == 0;
    const char redoubleStrain = g.auctionCharsA[kCallStrain];
    // 1. After a redouble: the take-out answer.
    if (redoubleStrain != '0' && g.bidderPoints >= 16 && takeoutDoubleResponse(redoubleStrain, c.bidStrain)) {
        c.decided = 1;
        return TailStep::Epilogue;
    }
    // 2. Notrump over their bid after partner's take-out double was redoubled.
    if (theirSideBidFlag() && g.callLevel == '1' && rhoPassedSinceMyBid() && g.auctionFlagA &&
        c.ourCallMark == kRedoubledMark && n <= 5 && !takeoutDoubleResponse(c.ourBidStrain, c.bidStrain)) {
        c.bid(kNotrumpLetter, '1');
        return TailStep::Epilogue;
    }
    // 3. A flat raise of partner's major over their bid.
    if (flat && isMajorLetter(C) && c.supportLen >= 3 && g.bidderPoints <= 9 &&
        theirSeatMark() != kUnset && (g.callLevel == '1' || (g.callLevel == '2' && C > c.theirStrain))) {
        c.bid(C, '1');
        raiseOurHighestSuitBid(C);
        return TailStep::Epilogue;
    }
    // 4-5. Partner's two-bid overcalled opposite our passed hand: double with trumps, or pass.
    const bool overPartnersTwoBid = theirSideFlagFBit() && passed && c.ourBidder == partnerLetter() &&
                                    c.ourBidStrain != kClubLetter && g.callBidder != partnerLetter() &&
                                    g.callLevel >= '3' && C == kNoStrain;
    const bool benjaminDiamonds = ourConvention("myBenjF") && c.ourBidStrain == kDiamondLetter;
    if (overPartnersTwoBid && g.bidderPoints >= 16 && lengthCoversCallLevel() &&
        enoughTricksInContractSuit() && bidStrainIsFirstSuitOrUnstopped()) {
        if (!benjaminDiamonds) {
            decideDouble(c.decided);
            return TailStep::Epilogue;
        }
    } else if (overPartnersTwoBid && g.bidderPoints <= 15 && !benjaminDiamonds) {
        return passHere(c);
    }
    // 6. 2NT with a flat twelve opposite partner's minor.
    if (g.bidderPoints == 12 && c.ourBidStrain < 'e' && g.callLevel < '3' && flat &&
        ((c.theirStrain != kUnset && checkTheirTransferOrBrozel(false)) ||
         (c.theirStrain == kUnset && g.bidderHcp <= 12))) {
        c.bid(kNotrumpLetter);
        if (g.callLevel == '1') {
            g.newBidLevel = '2';
            setJumpShift(kNotrumpLetter);
        }
        return TailStep::Epilogue;
    }
    // 7. Partner passed: double their five-level save with their suit held, else pass.
    if (C == kNoStrain) {
        if (g.callLevel == '5' && c.ourBidLevel > '3' && !partnerIsPassedHand() &&
            g.callBidder != kRedoubledMark && ourSeatMark() == kUnset && !passed &&
            g.bidderPoints >= 11 && c.theirBidStrain != kNotrumpLetter && c.ourBidder != g.actingLetter &&
            g.callBidder != kDoubledMark && checkTheirTransferOrBrozel(true) &&
            lengthOfSuit(c.theirStrainIndex) >= 3) {
            decideDouble(c.decided);
            return TailStep::Epilogue;
        }
        if (c.ourBidLevel > '2') return passHere(c);
    }
    // 8. Five good cards in partner's minor over their four-level minor.
    if (((C == kClubLetter && lengthOf(kClubLetter) >= 5 && cardOf(kClubLetter, 3) >= kTen) ||
         (C == kDiamondLetter && lengthOf(kDiamondLetter) >= 5 && cardOf(kDiamondLetter, 3) >= kTen)) &&
        ourSeatMark() == kUnset && c.theirBidLevel == '4' && isMinorLetter(c.theirBidStrain) &&
        lengthOfSuit(c.theirStrainIndex) <= 1) {
        c.bid(C);
        raiseOurHighestSuitBid(C);
        c.goodSuitMark = 1;
        return TailStep::Epilogue;
    }
    // 9. A two-suiter's top suit over their bid.
    const char top = equalTwoSuiterTopSuit();
    if (top != '0' && g.bidderPoints >= 10 && c.theirStrain != kUnset && g.callLevel <= '3' &&
        top != c.theirStrain &&
        (top > c.ourBidStrain || ((g.callLevel == '1' || g.callLevel == '2') && top > c.theirStrain))) {
        c.bid(top);
        if (isMajorLetter(top) && g.callBidder != partnerLetter() && g.callLevel == '3' &&
            c.theirStrain <= kHeartLetter) {
            markConsidered();
        }
        return TailStep::Epilogue;
    }
    // 10. Drury: a passed hand's ten to twelve with support for partner's third- or
    // fourth-seat major.
    if (g.bidderHcp >= 10 && g.bidderHcp <= 12 && C > 'g' && g.callLevel == '1' &&
        c.theirStrain == kUnset && c.supportLen >= 3 && c.theirBidder == kUnset &&
        g.dealerSeat != seatNumber(c.ourBidder) && rhoIsPassedHand() && lhoIsPassedHand() &&
        !partnerIsPassedHand() && passed) {
        if (ourConvention("myDruryF")) {
            c.bid(kClubLetter, '1');
            g.auctionCharE = g.actingLetter;
            raiseAlert(g.alertRevDrury, kAlertReverseDrury);
        } else {
            c.bid(C, '1');
        }
        raiseOurHighestSuitBid(C);
        return TailStep::Epilogue;
    }
    // 11. A passed hand's five-card suit.
    if (passed && g.callLevel == '1' && c.theirStrain == kUnset && c.supportLen <= 3 && n >= 5 &&
        g.callStrain < L) {
        c.bid(L);
        return TailStep::Epilogue;
    }
    // 12. A passed hand's notrump with the suits held.
    if (passed && g.callLevel < '4' && stoppedSuitCount(false) >= 3 && isBalanced() &&
        (c.supportLen <= 3 || c.ourBidStrain == kClubLetter) &&
        (c.longestIndex == 0 || isMinorLetter(L))) {
        const bool givesWay = g.callLevel > '1' && g.callBidder != partnerLetter() &&
                              g.callBidder != g.actingLetter && g.callBidder != kDoubledMark &&
                              C == kNoStrain && !checkTheirTransferOrBrozel(true) &&
                              !checkTheirTransferOrBrozel(false);
        if (!givesWay) {
            if (g.callLevel != '1') {
                c.bid(kNotrumpLetter, '1');
            } else if (g.bidderHcp <= 12 || c.theirBidder != kUnset) {
                c.bid(kNotrumpLetter, '2');
                setJumpShift(kNotrumpLetter);
            } else {
                c.bid(kNotrumpLetter, '3');
            }
            return TailStep::Epilogue;
        }
    }
    // 13. Game in partner's suit with six trumps and two short suits.
    if (c.supportLen >= 6 && workRank(c.longestIndex, 2) >= kTen && workRank(c.longestIndex, 1) >= kQueen &&
        (twoOrMoreSingletons() || voidCount() >= 2 || (hasVoid() && hasSingleton()))) {
        c.bid(C, isMinorLetter(C) ? '5' : '4');
        raiseOurHighestSuitBid(C);
        return TailStep::Epilogue;
    }
    // 14. A jump shift in good spades opposite partner's hearts.
    if (n >= 6 && c.longestIndex == kSpades && cardOf(kSpadeLetter, 2) >= kTen &&
        cardOf(kSpadeLetter, 1) >= kQueen && C == kHeartLetter && c.supportLen <= 1 &&
        g.combinedPoints >= 19 && twoSuiterBidSuit() == '0' && equalTwoSuiterTopSuit() == '0') {
        c.bid(kSpadeLetter, '2');
        setJumpShift(kSpadeLetter);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return TailStep::Epilogue;
    }
    // 15. A passed hand's long suit over their three-level bid. At the four level only opposite
    // a minor of the response rules, which is any strain up to diamonds: partner's last call a
    // pass (our last call 'b') counts, and the long suit is bid over their four-level raise.
    if (passed && g.combinedPoints >= 13 && c.theirBidLevel >= '3' && ourSeatMark() == kUnset &&
        lhoIsPassedHand() && n >= 5 && workRank(c.longestIndex, 3) >= kJack &&
        (g.callLevel == '3' || (g.callLevel == '4' && C <= kDiamondLetter && g.callStrain < L))) {
        c.bid(L, '1');
        return TailStep::Epilogue;
    }
    // 16. Their four- and five-level bids end the routine here.
    if (c.theirStrain != kUnset && c.theirStrain != C && g.callLevel >= '4' && isLevelChar(g.callLevel)) {
        return fourAndFiveLevelCompetition(c);
    }
    return TailStep::Next;
}
