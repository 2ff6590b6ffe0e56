// Small hand tests that several groups of the fourth call's rebid rules share.
#pragma once

#include <cstdint>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

// Card k (1 = the top card) of the suit at the cursor curSuit; kNoCard when absent.
inline Rank currentSuitRank(std::int32_t k) {
    return workRank(sharedGlobal().curSuit, k);
}

// The hand holds at most one card of the suit of the opponents' last bid (no second card; a
// bid in notrump, or no bid, names no suit and so passes the test).
inline bool atMostOneCardInTheirBidSuit() {
    return workRank(theirLastBidStrainIndex(), 2) == kNoCard;
}
