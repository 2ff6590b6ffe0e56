#include "engine/play/east_west/card_searches.h"

#include <algorithm>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/support/holding_reads.h"

namespace {

// curSeat's lowest card of curSuit (from slot `highest` down to the top) above the floor:
// chosenCardIndex := its slot.
bool lowestAbove(Rank floor, int highest) {
    AGlobal& g = sharedGlobal();
    for (int slot = 13; slot >= highest; --slot) {
        const Rank rank = seatRank(slot);
        if (rank != kNoCard && rank > floor) {
            g.chosenCardIndex = slot;
            return true;
        }
    }
    return false;
}

Rank dummyTop(Suit suit) {
    return dummyRankIn(suit, 1);
}

}  // namespace

bool findCardAboveWinnerAndDummy() {
    AGlobal& g = sharedGlobal();
    const Seat acting = seatNumber(g.actingLetter);
    if (!inSeatRange(acting)) return false;
    g.curSeat = acting;
    const Rank w = g.trickWinningCard.rank;
    const Rank floor = std::max(w, dummyTop(g.curSuit));
    for (int slot = 13; slot >= 1; --slot) {
        g.curCardIndex = slot;
        if (w == kNoCard) continue;
        const Rank rank = seatRank(slot);
        if (rank != kNoCard && rank > floor) {
            g.chosenCardIndex = slot;
            return true;
        }
    }
    return false;
}

bool findTrumpAboveDummyTop() {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!inSuitRange(trumps)) return false;
    const Rank floor = dummyTop(trumps);
    for (int slot = 13; slot >= 1; --slot) {
        const Rank rank = seatRankIn(trumps, slot);
        if (rank != kNoCard && rank > floor) {
            g.chosenCardIndex = slot;
            g.chosenSuit = trumps;
            return true;
        }
    }
    return false;
}

bool findCardAboveDummyTop() {
    AGlobal& g = sharedGlobal();
    if (lowestAbove(dummyTop(g.curSuit), 1)) {
        g.curCardIndex = g.chosenCardIndex;
        return true;
    }
    g.curCardIndex = 1;
    return false;
}
