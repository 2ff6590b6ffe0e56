/*
 * Turns the cards held at the start of play into marks and counts in shared tables.
 * noteLongHonourSuits drives most of it: it tests each suit of the current seat and stores a count
 * for the long honour holdings, then at notrump goes on to flag suits of the dummy. Marking a suit
 * as led is a separate entry that takes its suit from chosenSuit.
 */
#include "engine/play/support/start_of_play_notes.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"

namespace {

Rank cardAt(Seat seat, Suit suit, int slot) {
    if (!inSeatRange(seat) || !inSuitRange(suit)) return kNoCard;
    return sharedGlobal().handCards[seat][suit][slot].rank;
}

}  // namespace

void markSuitLedBySeat() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.chosenSuit)) return;
    // This table and seatSuitCounts use different seat index helpers, which must not be swapped.
    g.seatLedSuit[seatIndexNSWE(g.curSeat)][g.chosenSuit] = 1;
}

void noteSeatHonourCount(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(suit)) return;
    const Rank top = cardAt(g.curSeat, suit, 1);
    if (top < kJack) return;
    // Ace 1, king 2, queen 3, jack 4 cards of the dummy's length are covered by the honour.
    const std::int32_t covered = kAce + 1 - top;
    // A king opposite five cards in dummy stores 5 - 2 = 3.
    g.seatSuitCounts[seatIndexNSEW(g.curSeat)][suit] = g.dummyOriginalLengths[suit] - covered;
}

void setSuitNoteFlag() {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit)) return;
    g.cardChoiceSuitFlags[suitIndexSHDC(g.curSuit)] = 1;
}

void noteLongHonourSuits() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return;
    // A-x, K-x-x, Q-x-x-x or longer, clubs first.
    for (Suit suit : {kClubs, kDiamonds, kHearts, kSpades}) {
        const Rank top = cardAt(g.curSeat, suit, 1);
        // The length is the acting hand's but the top card is curSeat's, so both must describe the
        // same seat when this runs.
        const std::int32_t held = g.actingHeldCounts[suit];
        if ((top == kQueen && held >= 4) || (top == kKing && held >= 3) ||
            (top == kAce && held >= 2)) {
            noteSeatHonourCount(suit);
        }
    }
    if (g.trumpContract) return;
    // At notrump, a long suit in the dummy headed by K-x-J.
    const Seat dummy = dummySeat();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // Slots run from the top down, so a king first and a jack third leave only the queen for
        // the second.
        if (cardAt(dummy, suit, 1) == kKing && cardAt(dummy, suit, 3) == kJack &&
            cardAt(dummy, suit, 6) != kNoCard) {
            g.curSuit = suit;
            setSuitNoteFlag();
        }
    }
}
