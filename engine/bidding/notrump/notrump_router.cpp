#include "engine/bidding/notrump/notrump_router.h"

#include <cstdint>

#include "engine/bidding/notrump/one_notrump_responses.h"
#include "engine/bidding/notrump/three_and_four_notrump_responses.h"
#include "engine/bidding/notrump/two_notrump_responses.h"
#include "engine/bidding/competitive_support/competitive_bid_double.h"
#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

void passHere() {
    recordPass();
    countPassForLho();
}

// Hands the call to the answer of partner's notrump bid; false when no answer applies.
// Partner's 1NT and 2NT (routes 1 to 3) go to the answer to partner's 1NT, our 2NT (route 4) to
// the responses to 2NT, partner's 3NT and 4NT (routes 5 and 6) to their answers, and the
// slam-level answers are routes 7 and 8.
bool routeToAnswer(const CallChars& ourBid) {
    const AGlobal& g = sharedGlobal();
    if (ourBid[kCallStrain] != kNotrumpLetter) return false;
    const char level = ourBid[kCallLevel];
    // Route 4 answers our 2NT whoever of us made it; the other routes partner's notrump only.
    if (ourBid[kCallLetter] != partnerLetter() && level != '2') return false;
    const bool partners = ourBid[kCallLetter] == partnerLetter();
    // Route 1: partner's 1NT.
    if (level == '1' && partners) {
        bidAfterPartnersOneNotrump();
        return true;
    }
    // Route 2: partner's 2NT with an opponent's bid over it, partner's seat mark ours and not
    // the competitive mark.
    if (level == '2' && partners && g.callBidder != partnerLetter() &&
        g.auctionCharC != partnerLetter() && ourSeatMark() == partnerLetter()) {
        bidAfterPartnersOneNotrump();
        return true;
    }
    // Route 3: partner's 2NT still the current bid, over their call at the two level or higher.
    if (level == '2' && partners && g.callBidder == partnerLetter() &&
        isLevelChar(theirSavedCallA(kCallLevel)) && theirSavedCallA(kCallLevel) >= '2') {
        bidAfterPartnersOneNotrump();
        return true;
    }
    // Route 4: our 2NT (by either of us) that partner's call, partner's competitive mark or a
    // moderate hand below the four level answers.
    if (level == '2' && (g.callBidder == partnerLetter() || g.auctionCharC == partnerLetter() ||
                         (g.bidderHcp >= 6 && g.bidderHcp <= 19 && g.callLevel <= '3'))) {
        bidAfterPartnersTwoNotrump();
        return true;
    }
    // Route 5: partner's 3NT.
    if (level == '3') {
        bidAfterPartnersThreeNotrump();
        return true;
    }
    // Route 6: partner's 4NT.
    if (level == '4') {
        bidAfterPartnersFourNotrump();
        return true;
    }
    // Route 7: partner's 5NT, answered at the Advanced level.
    if (ourBid[kCallLevel] == '5' && g.levelAdvanced) {
        bidAfterPartnersFiveNotrump();
        return true;
    }
    // Route 8: partner's 6NT.
    if (ourBid[kCallLevel] == '6') {
        bidAfterPartnersSixNotrump();
        return true;
    }
    return false;
}

}  // namespace

void bidSecondCallAfterNotrumpBid() {
    AGlobal& g = sharedGlobal();
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    const std::int32_t stopped = stoppedSuitCount(false);
    CallChars ourBid = ourLastBidCopy();
    if (routeToAnswer(ourBid)) return;

    const char theirLevel = theirLastBid(kCallLevel);
    // 1. Notrump game over their three-level bid with 21 points and every suit stopped.
    if (g.callLevel <= '3' && theirLevel == '3' && g.bidderPoints >= 21 && stopped == 4) {
        g.newBidLevel = '3';
        makeCall(kNotrumpLetter);
        return;
    }
    // 2. Penalty double of their bid at the three level or higher with 20 high-card points
    //    and three suits stopped. Only an opponent's undoubled bid can be doubled.
    if (theirLevel >= '3' && isLevelChar(theirLevel) && g.bidderHcp >= 20 && stopped >= 3 &&
        currentCallByOpponent()) {
        recordDouble();
        recordDoubleOrRedouble();
        finishCallBookkeeping();
        return;
    }
    // 3. Our own 1NT against their Brozel: escape into a five-card major with the queen or
    //    better second, at the cheapest level.
    const std::int32_t longest = longestSuit();
    if (ourBid[kCallLevel] == '1' && ourBid[kCallStrain] == kNotrumpLetter &&
        ourBid[kCallLetter] == g.actingLetter && ourSeatMark() == kUnset &&
        theirConvention("myBrozelF") && longestSuitLength() >= 5 &&
        (longest == kSpades || longest == kHearts) && workRank(longest, 2) >= kQueen) {
        g.newBidLevel = '1';
        makeCall(strainChar(longest));
        return;
    }
    // 4. Otherwise pass.
    passHere();
}

void bidAfterPartnersFiveNotrump() {
    AGlobal& g = sharedGlobal();
    loadHandForEvaluation();
    // One for each suit headed by the queen or better, one more when its second card is too.
    std::int32_t topHonours = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (workRank(suit, 1) < kQueen) continue;
        ++topHonours;
        if (workRank(suit, 2) >= kQueen) ++topHonours;
        g.bidDecidedFlag = 1;
    }
    if (topHonours == 0) {
        passHere();
        markPassedHand();
        return;
    }
    g.newBidLevel = topHonours == 1 ? '6' : '7';
    makeCall(kNotrumpLetter);
}

void bidAfterPartnersSixNotrump() {
    AGlobal& g = sharedGlobal();
    g.doubleMark = 0;
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHandPoints();
    Flag decided = 0;
    const char theirLevel = theirLastBid(kCallLevel);
    const std::int32_t longLength = longestSuitLength();
    const std::int32_t points = g.bidderPoints;
    // 2. The grand slam: points enough for the shape, or a queen-high suit of three cards.
    if ((points >= 5 && longLength < 5) || (points >= 6 && longLength < 6) || hasQueenHighSuit()) {
        g.newBidLevel = '7';
        g.bidDecidedFlag = 1;
        makeCall(kNotrumpLetter);
        return;
    }
    // 3. Their slam over partner's 6NT: the competitive penalty double.
    if (theirLevel >= '6' && isLevelChar(theirLevel)) {
        doubleTheirCompetitiveBid(decided);
    } else if (g.doubleCallMark || g.redoubleCallMark) {
        // 4. A double or redouble pending: the penalty test by tricks.
        std::int32_t kind = 0;
        decidePenaltyDoubleByTricks(kind, decided);
    }
    // 5. A double or redouble made above is closed by the call bookkeeping; otherwise pass.
    // The test is on the double recorded, so that a decision whose double the auction did not
    // allow still ends in a call.
    if (g.doubleMark) {
        makeCall(kNoStrain);
        return;
    }
    passHere();
}

bool hasQueenHighSuit() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (workRank(suit, 1) == kQueen && workRank(suit, 3) != kNoCard) return true;
    }
    return false;
}
