#include "engine/core/deal.h"

#include <utility>

#include "engine/core/global.h"
#include "engine/core/random_source.h"
#include "engine/core/seat_order.h"

namespace {

constexpr std::int32_t kDeckSize = 52;
constexpr std::int32_t kHandSize = 13;
constexpr std::int32_t kLastSortPass = 12;

// The seats that receive the 1st, 2nd, 3rd and 4th card of each round of the deal, by
// "Reverse Hands" and "Flip Positions".
using RoundOrder = Table1<Seat, 4>;
constexpr RoundOrder kNormalRound = {kNoSeat, kSouth, kWest, kNorth, kEast};
constexpr RoundOrder kFlippedRound = {kNoSeat, kNorth, kEast, kSouth, kWest};
constexpr RoundOrder kReversedRound = {kNoSeat, kEast, kSouth, kWest, kNorth};
constexpr RoundOrder kReversedFlippedRound = {kNoSeat, kWest, kNorth, kEast, kSouth};

const RoundOrder& roundOrder(const AGlobal& g) {
    if (g.reverseHandsOn) return g.flipPositionsOn ? kReversedFlippedRound : kReversedRound;
    return g.flipPositionsOn ? kFlippedRound : kNormalRound;
}

// Copies the rank and suit of every card from one whole deal to another; an empty source slot
// leaves the target slot alone, as do the third and seat fields.
void copyDeal(const DealTable& from, DealTable& to) {
    for (Seat seat = kNorth; seat <= kWest; ++seat) {
        for (std::int32_t slot = 1; slot <= kHandSize; ++slot) {
            const TheDeckRec& card = from[seat][slot];
            if (card.rank <= 0) continue;
            to[seat][slot].rank = card.rank;
            to[seat][slot].suit = card.suit;
        }
    }
}

// One bubble sort over slots 1..13: at most twelve passes, stopping after a pass without an
// exchange. comesAfter(left, right) says the left card belongs behind the right one; equal
// cards never move, so the sort is stable.
template <class ComesAfter, class Exchange>
void bubbleSort(Table1<TheDeckRec, kHandSize>& cards, ComesAfter comesAfter, Exchange exchange) {
    for (std::int32_t pass = 1; pass <= kLastSortPass; ++pass) {
        bool exchanged = false;
        for (std::int32_t i = 1; i <= kHandSize - pass; ++i) {
            if (comesAfter(cards[i], cards[i + 1])) {
                exchange(i);
                exchanged = true;
            }
        }
        if (!exchanged) return;
    }
}

bool lowerRank(const TheDeckRec& left, const TheDeckRec& right) {
    return left.rank < right.rank;
}

void sortByRank(Table1<TheDeckRec, kHandSize>& cards) {
    bubbleSort(cards, lowerRank, [&cards](std::int32_t i) { std::swap(cards[i], cards[i + 1]); });
}

}  // namespace

void buildOrderedDeck() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        for (Rank rank = kTwo; rank <= kAce; ++rank) {
            TheDeckRec& entry = g.deck[kHandSize * (suit - 1) + rank];
            entry.rank = rank;
            entry.suit = suit;
        }
    }
}

void shuffleDeck() {
    // Each entry in turn takes a card drawn evenly from itself and the entries after it, so
    // every order of the 52 cards is equally likely.
    AGlobal& g = sharedGlobal();
    for (std::int32_t i = 1; i < kDeckSize; ++i) {
        const auto remaining = static_cast<std::uint32_t>(kDeckSize - i + 1);
        const std::int32_t j = i + static_cast<std::int32_t>(drawShuffleValueBelow(remaining));
        std::swap(g.deck[i], g.deck[j]);
    }
}

void dealDeckIntoHands() {
    AGlobal& g = sharedGlobal();
    const RoundOrder& order = roundOrder(g);
    for (std::int32_t round = 1; round <= kHandSize; ++round) {
        for (std::int32_t place = 1; place <= 4; ++place) {
            const TheDeckRec& card = g.deck[4 * (round - 1) + place];
            TheDeckRec& slot = g.dealtHands[order[place]][round];
            slot.rank = card.rank;
            slot.suit = card.suit;
            slot.seat = kNoSeat;
        }
    }
}

void dealSavedHand() {
    AGlobal& g = sharedGlobal();
    for (std::int32_t round = 1; round <= kHandSize; ++round) {
        for (std::int32_t place = 1; place <= 4; ++place) {
            const TheDeckRec& card = g.dealtHands[kNormalRound[place]][round];
            TheDeckRec& entry = g.deck[4 * (round - 1) + place];
            entry.rank = card.rank;
            entry.suit = card.suit;
        }
    }
}

void sortAllHands() {
    AGlobal& g = sharedGlobal();
    // North and South first, then East and West; ranks first, then a stable sort by suit.
    for (const auto& pair : {std::pair{kNorth, kSouth}, std::pair{kEast, kWest}}) {
        for (const std::int32_t mode : {1, 2}) {
            g.workHandSeat = pair.first;
            sortHand(mode);
            g.workHandSeat = pair.second;
            sortHand(mode);
        }
    }
}

void sortHand(std::int32_t mode) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.workHandSeat)) return;
    Table1<TheDeckRec, kHandSize>& hand = g.dealtHands[g.workHandSeat];
    if (mode == 1) {
        sortByRank(hand);
    } else if (mode == 2) {
        bubbleSort(
            hand,
            [](const TheDeckRec& left, const TheDeckRec& right) { return right.suit < left.suit; },
            [&hand](std::int32_t i) { std::swap(hand[i], hand[i + 1]); });
    }
}

void sortHandSuit() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return;
    bubbleSort(g.handCards[g.curSeat][g.curSuit], lowerRank, swapHandSuitEntries);
}

void swapHandSuitEntries(std::int32_t a) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit) || a < 1 || a >= kHandSize) return;
    Table1<TheDeckRec, kHandSize>& suitCards = g.handCards[g.curSeat][g.curSuit];
    std::swap(suitCards[a], suitCards[a + 1]);
    // Keep the slot under the cursor marked with its suit as the cards move through it.
    if (g.curCardIndex < 1 || g.curCardIndex > kHandSize) return;
    TheDeckRec& marked = suitCards[g.curCardIndex];
    if (marked.suit != suitCards[a].rank) marked.suit = g.curSuit;
}

void sortPlayedCardsOfSuit() {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit)) return;
    sortByRank(g.suitCardsOut[g.curSuit]);
}

void savePreviousBoard() {
    AGlobal& g = sharedGlobal();
    copyDeal(g.dealtHands, g.replayBoardDeal);
}

void restorePreviousBoard() {
    AGlobal& g = sharedGlobal();
    copyDeal(g.replayBoardDeal, g.dealtHands);
}

void saveReviewBoard() {
    AGlobal& g = sharedGlobal();
    copyDeal(g.dealtHands, g.reviewBoardDeal);
}

void restoreReviewBoard() {
    AGlobal& g = sharedGlobal();
    copyDeal(g.reviewBoardDeal, g.dealtHands);
}

void saveDealCopy() {
    AGlobal& g = sharedGlobal();
    copyDeal(g.dealtHands, g.printBoardDeal);
}
