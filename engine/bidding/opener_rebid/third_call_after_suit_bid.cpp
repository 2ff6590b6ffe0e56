#include "engine/bidding/opener_rebid/third_call_after_suit_bid.h"

#include <cstdint>
#include <string>

#include "engine/bidding/competitive_support/third_call_competitive_rules.h"
#include "engine/bidding/framework/hand_strength.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// No call from this seat.
char passHere() {
    recordPass();
    countPassForLho();
    return kUnset;
}

// The current call is the last bid of the auction history (no level before any bid).
bool currentCallAgreesWithHistory() {
    const AGlobal& g = sharedGlobal();
    for (auto it = g.auctionHistory.rbegin(); it != g.auctionHistory.rend(); ++it) {
        const std::string& call = *it;
        if (call.size() != 2 || !isLevelChar(call[0])) continue;
        return g.callLevel == call[0] && g.callStrain == call[1];
    }
    return !isLevelChar(g.callLevel);
}

// A bid the user made is not kept as the side's last bid: partner's bid then stands as it, so
// the rules read partner's suit and the declarer is the partner who named the strain first.
void keepPartnersBidAsOurLastBid() {
    AGlobal& g = sharedGlobal();
    CallChars& lastBid = isNorthSouth(g.bidderSeat) ? g.nsLastBid : g.ewLastBid;
    const char level = ourLastCall(kCallLevel);
    const char strain = ourLastCall(kCallStrain);
    const char letter = ourLastCall(kCallLetter);
    if (lastBid[kCallStrain] != kUnset || !isLevelChar(level) || letter != partnerLetter() ||
        !(isSuitLetter(strain) || strain == kNotrumpLetter)) {
        return;
    }
    lastBid[kCallLevel] = level;
    lastBid[kCallStrain] = strain;
    lastBid[kCallLetter] = letter;
}

}  // namespace

char bidThirdCallNorthSouth() {
    if (sharedGlobal().nsNotrumpAuction) return passHere();
    bidThirdCallAfterSuitBid();
    return kUnset;
}

char bidThirdCallEastWest() {
    if (sharedGlobal().ewNotrumpAuction) return passHere();
    bidThirdCallAfterSuitBid();
    return kUnset;
}

void bidThirdCallAfterSuitBid() {
    AGlobal& g = sharedGlobal();
    g.keepContractMark = 0;
    g.doubleMark = 0;
    // The rules place their bids above the current call: when it is out of step with the
    // auction, no bid can be placed safely.
    if (!currentCallAgreesWithHistory()) {
        passHere();
        return;
    }
    // A refused bid falls back on the contract: it must be the current call.
    if (!isDoubledMark(g.callBidder)) saveContract();
    keepPartnersBidAsOurLastBid();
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
    // A pass chosen by the rules leaves its mark; the next call starts without it.
    g.keepContractMark = 0;
}
