#include "engine/bidding/notrump/stage_entries.h"

#include <cstdint>

#include "engine/bidding/notrump/fourth_call_after_notrump_bid.h"
#include "engine/bidding/notrump/notrump_router.h"
#include "engine/bidding/notrump/transfer_continuation.h"
#include "engine/bidding/notrump_rebid/third_call_after_notrump_bid.h"
#include "engine/bidding/opener_rebid/third_call_after_suit_bid.h"
#include "engine/bidding/responder_rebid/fourth_call_after_suit_bid.h"
#include "engine/bidding/responses/second_call_after_suit_bid.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

char secondCall(Flag notrumpStart) {
    if (notrumpStart) {
        decision_trace::note("bidSecondCallAfterNotrumpBid");
        bidSecondCallAfterNotrumpBid();
    } else {
        decision_trace::note("bidSecondCallAfterSuitBid");
        bidSecondCallAfterSuitBid();
    }
    return kUnset;
}

// Our notrump was answered by partner's transfer and the opponents compete: with a long,
// strong suit and the values for the side's range the notrump bidder bids the suit at once,
// jumping to game with ten tricks in sight. True when the bid is made.
bool directLongSuitBid(std::int32_t longLength) {
    AGlobal& g = sharedGlobal();
    const std::int32_t tricks = longLength + playingTricksLongSuit();
    const char longStrain = strainChar(longestSuit());
    // 4. Their bid: neither partner's nor ours, and not doubled. A contract that stands
    // redoubled still counts as theirs: only the doubled mark is excluded, and the redouble
    // names no seat of ours.
    const bool opponentsBid = g.callBidder != kDoubledMark && g.callBidder != partnerLetter() &&
                              g.callBidder != g.actingLetter;
    if (!rhoPassedSinceMyBid() || partnerRhoPassedSinceBid() || theirStage() < 2 ||
        !opponentsBid || ourLastCallStrainIndex() >= 0 || longLength < 6 || tricks < 9 ||
        !(g.callLevel < '3' || (g.callLevel == '3' && longStrain > g.callStrain)) ||
        !ourRangeAtLeast(g.combinedPoints, 13, 10, 9)) {
        return false;
    }
    g.newBidLevel = tricks > 9 ? '4' : '1';
    makeCall(longStrain);
    return true;
}

// North-South's notrump bidder continues its transfer sequence in a competitive or conventional
// auction: our side's strong-opening mark, their double of our bid, a pass on our right with
// the opponents at most three calls in, a double by an opponent, their bid-rule mark, partner's
// noted contract strain, or partner's redouble of their D.O.N.T. or Brozel double.
bool northSouthContinuesSequence() {
    const AGlobal& g = sharedGlobal();
    const bool rhoPassed = rhoPassedSinceMyBid();
    return ourSideFlagF() || (!rhoPassed && theirStage() == 1 && g.callBidder == kDoubledMark) ||
           (rhoPassed && theirStage() < 4) || anOpponentHasDoubled() || theirSideBidFlag() ||
           g.partnerContractStrain > 0 ||
           ((theirConvention("myD_O_N_TF") || theirConvention("myBrozelF")) &&
            g.redoublerLetter == partnerLetter());
}

char thirdCall(bool northSouth, Flag notrumpStart) {
    AGlobal& g = sharedGlobal();
    // 1. The hand and the partnership's values.
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHighCardPoints();
    storeSuitQualityForSeat();
    loadBidderSupportValue();
    const std::int32_t longLength = longestSuitLength();
    // 2. After a suit start: the third call after a suit start.
    if (!notrumpStart) {
        decision_trace::note("bidThirdCallAfterSuitBid");
        bidThirdCallAfterSuitBid();
        return kUnset;
    }
    // 3. After our notrump with no transfer pending: the third call after a notrump start.
    if (!g.auctionFlagC) {
        decision_trace::note("bidThirdCallAfterNotrumpBid");
        bidThirdCallAfterNotrumpBid();
        return kUnset;
    }
    // 4. The direct bid of a long suit over their competition.
    if (decision_trace::noteIfEnded(directLongSuitBid(longLength), "directLongSuitBid")) {
        return kUnset;
    }
    // 5, 6. The transfer sequence goes on: always for East-West; for North-South in the
    //    competitive and conventional auctions, otherwise the third call after a notrump
    //    start.
    if (!northSouth || northSouthContinuesSequence()) {
        decision_trace::note("continueNotrumpSequence");
        continueNotrumpSequence();
        return kUnset;
    }
    decision_trace::note("bidThirdCallAfterNotrumpBid");
    bidThirdCallAfterNotrumpBid();
    return kUnset;
}

}  // namespace

char selectSecondCallNorthSouth() {
    return secondCall(sharedGlobal().nsNotrumpAuction);
}

char selectSecondCallEastWest() {
    return secondCall(sharedGlobal().ewNotrumpAuction);
}

char bidThirdCallNorthSouth() {
    return thirdCall(true, sharedGlobal().nsNotrumpAuction);
}

char bidThirdCallEastWest() {
    return thirdCall(false, sharedGlobal().ewNotrumpAuction);
}

namespace {

// Stage 3: a side's fourth call, by the notrump rules after a notrump start and by the suit
// rules after a suit start.
char fourthCall(bool notrumpStart) {
    if (notrumpStart) {
        decision_trace::note("bidFourthCallAfterNotrumpBid");
        bidFourthCallAfterNotrumpBid();
    } else {
        decision_trace::note("bidFourthCallAfterSuitBid");
        bidFourthCallAfterSuitBid();
    }
    return kUnset;
}

}  // namespace

char selectFourthCallNorthSouth() {
    return fourthCall(sharedGlobal().nsNotrumpAuction);
}

char selectFourthCallEastWest() {
    return fourthCall(sharedGlobal().ewNotrumpAuction);
}
