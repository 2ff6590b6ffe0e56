// The tail of the response cascade, first group: the opener's second call after partner has
// passed and the opponents have competed, often high: spades over their 2NT, a double of their
// game, the own suit again, 3NT with their suit held, and game or slam with a long suit.

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/response_context.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// A bid that ends the routine at once, with the good-suit mark when asked.
TailStep bidAndReturn(ResponseContext& c, char strain, bool goodSuit) {
    c.bid(strain, '1');
    if (goodSuit) c.goodSuitMark = 1;
    return TailStep::Return;
}

TailStep bidThenEpilogue(ResponseContext& c, char strain, char level) {
    c.bid(strain, level);
    return TailStep::Epilogue;
}

// The first void of the hand is their suit.
bool voidIn(char strain) {
    return hasVoid() && suitWithLength(0) == strain;
}

}  // namespace

TailStep openerAfterPartnersPass(ResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const bool partnerPassed = c.ourCallStrain == kNoStrain;
    const bool iOpened = c.ourBidder == g.actingLetter;
    const std::int32_t n = c.longestLen;
    const char L = c.longestStrain;
    const std::int32_t longTricks = playingTricksLongSuit() + n;
    const bool theirCallNow = g.callBidder != c.ourBidder;
    const bool notMine = g.callBidder != g.actingLetter;
    const bool theyMarked = theirSeatMark() != kUnset;
    const std::int32_t theirLength = lengthOfSuit(c.theirStrainIndex);
    // Every rule here is the opener's, partner having passed.
    if (!partnerPassed || !iOpened) return TailStep::Next;
    // 1. Four good spades over their 2NT after our minor.
    if (c.ourBidStrain <= 'g' && g.callLevel <= '3' && lengthOf(kSpadeLetter) >= 4 &&
        cardOf(kSpadeLetter, 3) >= kJack && g.callStrain != kSpadeLetter && theirCallNow &&
        c.theirBidLevel == '2' && c.theirBidStrain == kNotrumpLetter && theyMarked) {
        return bidThenEpilogue(c, kSpadeLetter, '1');
    }
    // 2. Their jump overcall at game level: double with twenty and trumps, else pass.
    if (g.weakJumpOvercallLetter() != kUnset && ourSeatMark() == kUnset && g.callLevel >= '4' &&
        theirCallNow) {
        if (g.bidderPoints >= 20 && enoughTricksInContractSuit() && lengthCoversCallLevel()) {
            decideDouble(c.decided);
            return TailStep::Epilogue;
        }
        c.pass();
        return TailStep::Return;
    }
    // 3. A new major from a two-suiter whose first suit is a minor.
    if (g.combinedPoints >= 20 && g.bidderHcp <= 25 && (g.callLevel == '3' || g.callLevel == '4') &&
        theirCallNow && suggestOwnSuitRebid(c.bidStrain)) {
        const char other = unbidSuitFiveOrGoodFourExcept();
        if (twoSuiterBidSuit() == c.bidStrain && isMinorLetter(c.bidStrain) && isMajorLetter(other) &&
            cardOf(other, 2) >= kJack && g.callStrain < other) {
            return bidAndReturn(c, other, true);
        }
    }
    // 4. Our own suit again over their competition.
    if (theirSideBidFlag() && g.bidderHcp <= 25 && g.callLevel >= '3' && notMine &&
        (!partnerIsPassedHand() || !rhoIsPassedHand() || theirHighestSuitBid() == kNoStrain) &&
        suggestOwnSuitRebid(c.bidStrain)) {
        return bidThenEpilogue(c, c.bidStrain, '1');
    }
    // 5. 3NT with their suit held and a flat hand.
    if (!g.auctionFlagB &&
        ((g.bidderHcp >= 18 && checkTheirTransferOrBrozel(true)) ||
         (g.bidderHcp == 17 && checkTheirJacobyTransfer(true))) &&
        g.callLevel == '3' && notMine && !hasVoid() && !hasSingleton() &&
        (c.longestIndex == 0 || isMinorLetter(L)) && rhoPassedSinceMyBid()) {
        return bidThenEpilogue(c, kNotrumpLetter, '1');
    }
    // 6. A new major with a ten over their 2NT after our major.
    const char withTen = firstOtherSuitWithTen();
    if (c.ourBidStrain > kDiamondLetter && g.combinedPoints >= 19 && g.callLevel == '3' &&
        theirCallNow && c.theirBidLevel == '2' && c.theirBidStrain == kNotrumpLetter && theyMarked &&
        isMajorLetter(withTen)) {
        return bidThenEpilogue(c, withTen, '1');
    }
    // 7. A long suit at the four or five level over their intermediate jump overcall.
    const bool fourOrFive = g.callLevel == '4' || g.callLevel == '5';
    if (n >= 7 && longTricks >= 11 && fourOrFive && c.theirBidLevel >= '3' && notMine &&
        g.callBidder != kDoubledMark && theyMarked && theirConvention("myint_OvercallF") &&
        ourConvention("myTwoStrongBidF") && (hasVoid() || hasSingleton()) && aceCount() >= 3) {
        return bidThenEpilogue(c, L, '1');
    }
    // 8. Slam or game with a long suit.
    if (g.combinedPoints >= 22 && fourOrFive && theirCallNow && n >= 7 && longTricks >= 11 &&
        (L > c.theirStrain || aceCount() >= 3) && c.theirBidStrain != kNotrumpLetter &&
        theirLength <= 1) {
        return bidThenEpilogue(c, L, aceCount() >= 3 ? '6' : '1');
    }
    // 9. A long suit over their four-level bid after one-level starts.
    if (g.callBidder != kDoubledMark && g.combinedPoints >= 19 && g.callLevel == '4' && notMine &&
        c.ourBidLevel == '1' && c.theirBidLevel == '1' && ourSeatMark() == kUnset && n >= 7 &&
        longTricks >= 11) {
        return bidAndReturn(c, L, true);
    }
    // 10. A long suit with a void in their four-level suit.
    if (g.bidderHcp >= 13 && fourOrFive && n >= 7 && longTricks >= 10 && g.callStrain < L &&
        c.theirBidLevel >= '4' && theyMarked && notMine && voidIn(c.theirBidStrain) &&
        rhoPassedSinceMyBid()) {
        return bidAndReturn(c, L, true);
    }
    // 11. A long suit over their four-level jump, short in their suit.
    if (g.combinedPoints >= 20 && g.callLevel == '4' && notMine && n >= 7 && c.theirBidLevel == '1' &&
        longTricks >= 10 && ourSeatMark() == kUnset && hasVoid() && c.theirStrainIndex > 0 &&
        theirLength < 3) {
        return bidAndReturn(c, L, false);
    }
    // 12. A long suit with a void in their notrump-shown suit.
    if (g.callLevel >= '4' && theirCallNow && g.callBidder != partnerLetter() &&
        g.callBidder != kDoubledMark && n >= 7 && longTricks >= 11 && c.theirBidLevel == '2' &&
        c.theirBidStrain == kNotrumpLetter && ourSeatMark() == kUnset && voidIn(c.theirStrain)) {
        return bidAndReturn(c, L, false);
    }
    // 13. A long suit over their intermediate three-level bid.
    if (g.bidderHcp >= 19 && (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < L)) &&
        notMine && c.theirBidLevel == '3' && c.theirBidStrain != kNotrumpLetter && n >= 7 &&
        longTricks >= 9 && ourSeatMark() == kUnset && theirLength < 3 &&
        theirConvention("myint_OvercallF")) {
        return bidAndReturn(c, L, false);
    }
    // 14. A good suit with a void in their suit, not vulnerable opponents.
    if (g.bidderPoints >= 20 && fourOrFive && theirCallNow && n >= 5 && g.callStrain < L &&
        workRank(c.longestIndex, 3) >= kJack && theyMarked && c.theirBidLevel >= '4' &&
        compareAuctionRecords() && !theirSideVulnerable() && voidIn(c.theirBidStrain)) {
        return bidAndReturn(c, L, false);
    }
    // 15. A six-card suit with a void in their four-level suit.
    if (g.bidderHcp <= 25 && g.callLevel >= '4' && notMine && n >= 6 && longTricks >= 8 &&
        g.combinedPoints >= 20 && c.theirBidLevel == '4' && voidIn(c.theirStrain)) {
        return bidAndReturn(c, L, false);
    }
    // 16. A strong two-suiter over their four-level bid: the unbid suit.
    const char unbid = chooseUnbidSuit();
    if (g.bidderHcp >= 21 && g.callLevel == '4' && g.callBidder != kDoubledMark && theirCallNow &&
        c.theirBidLevel == '4' && equalTwoSuiterTopSuit() != '0' && unbid > g.callStrain &&
        isStrainChar(unbid) && theirSavedCallA(kCallLetter) == kUnset) {
        return bidAndReturn(c, unbid, false);
    }
    // 17. The opener's last rule: pass over their game, or double their three-level suit
    // with a five-card suit and shortness in theirs.
    if (g.bidderHcp <= 25) {
        if (g.callLevel >= '4' && notMine) {
            c.pass();
            return TailStep::Return;
        }
        if (g.bidderHcp <= 18) return TailStep::Next;
    }
    if (g.callLevel < '4' && notMine && g.callBidder != kDoubledMark &&
        g.callStrain != kNotrumpLetter && theyMarked && c.theirBidLevel == '3' && n == 5 &&
        (suitWithLength(0) == c.theirStrain || suitWithLength(1) == c.theirStrain) &&
        doubleIsLegalNow()) {
        recordDoubleOrRedouble();
        c.decided = 1;
        return TailStep::Epilogue;
    }
    return TailStep::Next;
}
