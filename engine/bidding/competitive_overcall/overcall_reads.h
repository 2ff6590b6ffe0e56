// Small reads of the hand and the strains that the competitive overcall rule groups share.
#pragma once

#include <cstdint>

#include "engine/bidding/competitive_overcall/overcall_calls.h"
#include "engine/bidding/competitive_overcall/overcall_locals.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

// The k-th card of the long suit.
inline Rank longCard(const OvercallLocals& s, std::int32_t k) { return workRank(s.longSuit, k); }

// Cards held in the suit of their last bid.
inline std::int32_t theirSuitLength(const OvercallLocals& s) {
    return lengthOfSuit(s.theirStrainIndex);
}

// No strain yet, or a minor.
inline bool minorOrNone(char strain) { return strain == kUnset || isMinorLetter(strain); }

inline bool isMajorOrNotrump(char strain) {
    return isMajorLetter(strain) || strain == kNotrumpLetter;
}

inline bool inRange(std::int32_t value, std::int32_t low, std::int32_t high) {
    return value >= low && value <= high;
}

// The chosen strain at the cheapest level, with the overcall mark.
inline void cheapestBid(const OvercallLocals& s) {
    sharedGlobal().newBidLevel = '1';
    bidWithMark(s.bidStrain);
}
