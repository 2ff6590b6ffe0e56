// The small terms the sixth call's rules read again and again: who made a call of our side, and
// whether the opponents' last bid stands doubled.
#pragma once

#include <cstdint>

#include "engine/bidding/late_auction/late_call_context.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"

inline bool madeByPartner(const LateCallRecord& call) {
    return call.caller == partnerLetter();
}
inline bool madeByUs(const LateCallRecord& call) {
    return call.caller == bidderLetter();
}
// The opponents' last bid stands doubled by our side ('D' as its caller letter).
inline bool theirLastBidDoubled() {
    return theirLastBid(static_cast<std::int32_t>(kCallLetter)) == 'D';
}

// The opponents have not bid: their last-bid record names no caller.
inline bool opponentsHaveNoLastBid() {
    return theirLastBid(static_cast<std::int32_t>(kCallLetter)) == kUnset;
}
// Partner's marker in the auction: his letter is the third auction letter, the seat the bidding
// noted with a suit in the fourth (most often the splinter bidder and his short suit).
inline bool partnersMarker() {
    return sharedGlobal().auctionLetters[3] == partnerLetter();
}

// Slam strength after a notrump start: 20 combined, or more than 16 with a 15-17 notrump, more
// than 15 with 16-18.
inline bool sixthCallSlamStrength() {
    const std::int32_t points = sharedGlobal().combinedPoints;
    return points >= 20 || (ourConvention("myT15_17") && points > 16) ||
           (ourConvention("myT16_18") && points > 15);
}
