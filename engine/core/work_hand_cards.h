// Reading the hand under evaluation (workHand) card by card, for the bidding tests: the rank in
// a slot of a suit, the king and queen where a sorted suit holds them, and a suit's length.
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/types.h"

// Rank of slot `slot` (1 = the top card) of suit `suit` in the hand under evaluation; 0 when
// the suit has fewer cards, or the suit or slot is out of range.
inline Rank workRank(Suit suit, std::int32_t slot) {
    if (suit < kSpades || suit > kDiamonds || slot < 1 || slot > 13) return kNoCard;
    return sharedGlobal().workHand[suit][slot].rank;
}

// The king or the queen where a sorted suit of the hand under evaluation can hold it as an
// honour: the king first or second, the queen in the top three.
inline bool kingFirstOrSecond(Suit suit) {
    return workRank(suit, 1) == kKing || workRank(suit, 2) == kKing;
}
inline bool queenInTopThree(Suit suit) {
    return workRank(suit, 1) == kQueen || workRank(suit, 2) == kQueen ||
           workRank(suit, 3) == kQueen;
}

// Number of cards of `suit` in the hand under evaluation, counted from its slots; 0 for a suit
// out of range.
inline std::int32_t workLength(Suit suit) {
    std::int32_t length = 0;
    while (length < 13 && workRank(suit, length + 1) != kNoCard) ++length;
    return length;
}
