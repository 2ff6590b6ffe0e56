#include "engine/play/support/top_honour_pickers.h"

#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/seat_order.h"

bool pickSuitHeadedByAce() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const std::int32_t savedSuit = g.curSuit;
    bool found = false;
    for (Suit suit = 1; suit <= 4 && !found; ++suit) {
        g.curSuit = suit;
        if (g.handCards[g.curSeat][suit][1].rank == kAce && !declarerControlsCurrentSuit()) {
            g.chosenSuit = suit;
            found = true;
        }
    }
    g.curSuit = savedSuit;
    return found;
}
