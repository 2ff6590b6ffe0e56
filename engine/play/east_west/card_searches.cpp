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

Rank dummyTop(Suit suit) {
    return dummyRankIn(suit, 1);
}

}  // namespace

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

