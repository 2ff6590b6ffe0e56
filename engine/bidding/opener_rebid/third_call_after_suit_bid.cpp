#include "engine/bidding/opener_rebid/third_call_after_suit_bid.h"

#include <cstdint>

#include "engine/bidding/competitive_support/third_call_competitive_rules.h"
#include "engine/bidding/framework/auction_position.h"
#include "engine/bidding/framework/hand_strength.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/valuation.h"

namespace {

// A side whose first bid was notrump has no third-call rules here: the seat passes.
char passAfterNotrumpStart() {
    recordPass();
    countPassForLho();
    return kUnset;
}

}  // namespace

char bidThirdCallNorthSouth() {
    if (sharedGlobal().nsNotrumpAuction) return passAfterNotrumpStart();
    bidThirdCallAfterSuitBid();
    return kUnset;
}

char bidThirdCallEastWest() {
    if (sharedGlobal().ewNotrumpAuction) return passAfterNotrumpStart();
    bidThirdCallAfterSuitBid();
    return kUnset;
}

void bidThirdCallAfterSuitBid() {
    AGlobal& g = sharedGlobal();
    g.keepContractMark = 0;
    g.doubleMark = 0;
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    storeSuitQualityForSeat();
    loadBidderSupportValue();

    Flag decided = 0;
    std::int32_t shown = 3;
    std::int32_t stoppedSum = 0;
    stoppedShownSuitPair(decided, shown, stoppedSum);
    Flag handled = 0;
    char strain = kNoStrain;
    thirdCallCompetitiveRules(shown, stoppedSum, decided, handled, strain);
    // A bid just made is noted as our side's bid, so that the declarer is the partner who named
    // the strain first.
    if (g.callBidder == g.actingLetter && !g.auctionHistory.empty() &&
        g.auctionHistory.back() != "P") {
        recordContractAsSideBid();
    }
}
