#include "engine/bidding/notrump/stage_entries.h"

#include <cstdint>

#include "engine/bidding/notrump/notrump_router.h"
#include "engine/bidding/opener_rebid/third_call_after_suit_bid.h"
#include "engine/bidding/responses/second_call_after_suit_bid.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"

namespace {

char secondCall(Flag notrumpStart) {
    if (notrumpStart) {
        bidSecondCallAfterNotrumpBid();
    } else {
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

char thirdCall(Flag notrumpStart) {
    AGlobal& g = sharedGlobal();
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHighCardPoints();
    storeSuitQualityForSeat();
    loadBidderSupportValue();
    const std::int32_t longLength = longestSuitLength();
    if (!notrumpStart) {
        bidThirdCallAfterSuitBid();
        return kUnset;
    }
    if (g.auctionFlagC && directLongSuitBid(longLength)) return kUnset;
    // The notrump side's third call is not routed further: the seat passes, as the stage
    // dispatch does for a stage without a routine.
    recordPass();
    countPassForLho();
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
    return thirdCall(sharedGlobal().nsNotrumpAuction);
}

char bidThirdCallEastWest() {
    return thirdCall(sharedGlobal().ewNotrumpAuction);
}
