// The small terms the sixth call's rules read again and again: who made a call of our side, and
// whether the opponents' last bid stands doubled.
#pragma once

#include <cstdint>

#include "engine/bidding/late_auction/late_call_context.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/core/auction_records.h"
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
