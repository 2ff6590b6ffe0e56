// The small readers the finders and pickers of North's tree share: the acting seat's and its
// partner's cards, the seat's lowest card and partner's length, the side suits, a test run with
// curSuit on a suit, and a suit answered.
#pragma once

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/play/support/suit_pick_loop.h"

namespace tree_terms {

// The acting seat's k-th card of the suit (0 past its holding).
inline Rank seatCard(Suit suit, int k) {
    return heldRank(sharedGlobal().curSeat, suit, k);
}

// Partner's k-th card of the suit (0 past its holding).
inline Rank partnerCard(Suit suit, int k) {
    return heldRank(partnerSeat(), suit, k);
}

// The acting seat holds a card of the suit; partner does.
inline bool seatHolds(Suit suit) {
    return seatCard(suit, 1) != kNoCard;
}
inline bool partnerHolds(Suit suit) {
    return partnerCard(suit, 1) != kNoCard;
}

// The acting seat's lowest card of the suit (0 when void); partner's count of cards in it.
inline Rank seatLowest(Suit suit) {
    Rank low = kNoCard;
    for (int k = 1; k <= 13 && seatCard(suit, k) != kNoCard; ++k) low = seatCard(suit, k);
    return low;
}
inline int partnerLength(Suit suit) {
    int n = 0;
    while (n < 13 && partnerCard(suit, n + 1) != kNoCard) ++n;
    return n;
}

// The play rules' side-suit test.
using ::isSideSuit;

// Runs a test with curSuit at the suit; curSuit put back.
template <typename Test>
auto inSuit(Suit suit, Test test) {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    g.curSuit = suit;
    const auto answer = test();
    g.curSuit = saved;
    return answer;
}

// The suit is the answer: chosenSuit.
inline bool answer(Suit suit) {
    sharedGlobal().chosenSuit = suit;
    return true;
}

}  // namespace tree_terms
