/*
 * Prepares a seat's later call: the current call is checked against the auction history, then the
 * contract, partner's bid and the hand's valuation go into the shared global state. A mismatch
 * ends in a recorded pass before any of these are stored.
 */
#include "engine/bidding/framework/later_call_entry.h"

#include <string>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

bool currentCallAgreesWithHistory() {
    const AGlobal& g = sharedGlobal();
    for (auto it = g.auctionHistory.rbegin(); it != g.auctionHistory.rend(); ++it) {
        const std::string& call = *it;
        // Entries that are not two characters opening with a level are skipped, so the newest real
        // bid alone decides.
        if (call.size() != 2 || !isLevelChar(call[0])) continue;
        return g.callLevel == call[0] && g.callStrain == call[1];
    }
    return !isLevelChar(g.callLevel);
}

void keepPartnersBidAsOurLastBid() {
    AGlobal& g = sharedGlobal();
    CallChars& lastBid = isNorthSouth(g.bidderSeat) ? g.nsLastBid : g.ewLastBid;
    const char level = ourLastCall(kCallLevel);
    const char strain = ourLastCall(kCallStrain);
    const char letter = ourLastCall(kCallLetter);
    // Only an unset record is filled, and only from partner's real bid, so an existing last bid is
    // never overwritten.
    if (lastBid[kCallStrain] != kUnset || !isLevelChar(level) || letter != partnerLetter() ||
        !namesStrain(strain)) {
        return;
    }
    lastBid[kCallLevel] = level;
    lastBid[kCallStrain] = strain;
    lastBid[kCallLetter] = letter;
}

bool startLaterCallAfterSuitBid() {
    AGlobal& g = sharedGlobal();
    g.keepContractMark = 0;
    g.doubleMark = 0;
    if (!currentCallAgreesWithHistory()) {
        recordPass();
        countPassForLho();
        return false;
    }
    // Under a double mark nothing is saved here, leaving the contract kept earlier in place.
    if (!isDoubledMark(g.callBidder)) saveContract();
    keepPartnersBidAsOurLastBid();
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    storeSuitQualityForSeat();
    loadBidderSupportValue();
    return true;
}
