#include "engine/play/support/void_suit_pickers.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"

bool pickSideSuitSeatIsVoidIn() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (g.trumpContract && suit == g.trumpSuit) continue;
        if (g.handCards[g.curSeat][suit][1].rank == 0) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

std::int32_t findDummyLongLowSuit() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return 0;
    const Seat dummy = dummySeat();
    for (Suit suit = 4; suit >= 1; --suit) {
        if (g.trumpContract && suit == g.trumpSuit) continue;
        const Rank dummyTop = g.handCards[dummy][suit][1].rank;
        if (dummyTop != 0 && dummyTop <= kTen && g.handCards[g.curSeat][suit][1].rank != 0) {
            return suit;
        }
    }
    return 0;
}
