/*
 * Sets one flag per qualifying suit in the current seat's row of defencePlanTable and clears none,
 * so a flag set earlier stays on after a later call.
 */
#include "engine/play/north_defence/length_suits_without_ace.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"

void markLengthSuitsWithoutAce() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const auto& cards = g.handCards[g.curSeat][suit];
        // A filled fourth slot proves four cards: K-10-6-3 is flagged, K-10-6 is not.
        if (cards[1].rank != kAce && cards[2].rank >= kTen && cards[4].rank != kNoCard) {
            setDefencePlanTableEntry(suit);
        }
    }
}

void setDefencePlanTableEntry(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(suit)) return;
    // Rows North, South, East, West; spades, hearts, diamonds, clubs within a row.
    g.defencePlanTable[seatIndexNSEW(g.curSeat)][suitIndexSHDC(suit)] = 1;
}
