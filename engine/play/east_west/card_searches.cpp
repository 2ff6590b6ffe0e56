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

bool findCardAboveDummyTopAndWinner() {
    const AGlobal& g = sharedGlobal();
    if (g.curSuit != g.trickWinningCard.suit) return false;
    return lowestAbove(std::max(g.trickWinningCard.rank, dummyTop(g.curSuit)), 1);
}

bool findCardAboveRankAndWinner(Rank r) {
    const AGlobal& g = sharedGlobal();
    if (g.curSuit != g.trickWinningCard.suit) return false;
    return lowestAbove(std::max(g.trickWinningCard.rank, r), 2);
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

Suit adjustRuffingTrump() {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const int k = g.curCardIndex;
    // 1. The counts of the suit ruffed.
    g.curSuit = g.chosenSuit;
    const int dummyCount = dummyHeldCount(true);
    const int actingCount = heldCountOfCurrentSuit();
    const Rank ruffRank = seatRankIn(trumps, k);
    const bool declarer = inSeatRange(g.curSeat) && seatLetter(partnerOf(g.curSeat)) == g.dummyLetter;
    // 2. (a) Declarer ruffs as long in the suit as dummy is in trumps: partner's trump could do better.
    const bool declarerCase = declarer && actingCount >= dummyTrumpCount() && dummyCount >= 1 &&
                              ruffRank < partnerRankIn(trumps, dummyCount);
    // 2. (b) Dummy ruffs at least as long in the suit as declarer's hand shows.
    const bool dummyCase = !declarer && actingCount >= 1 && g.actingLetter == g.dummyLetter &&
                           actingCount >= dummyCount && ruffRank < partnerRankIn(trumps, actingCount);
    // 3. One trump higher, from the third trump up, when the suit ruffed is low or trumps are
    // drawn.
    if ((declarerCase || dummyCase) && k >= 3) {
        if (seatRankIn(g.chosenSuit, k) < kQueen || trumpsAccountedFor()) g.curCardIndex = k - 1;
    }
    // 4. The cursor back on trumps.
    g.curSuit = trumps;
    return trumps;
}

// The side's honours are judged in the current suit, as the honours test reads it: dummy's
// rule that plays this slot asks it with the trump led as the current suit, so it needs no
// move of the cursor to trumps.
std::int32_t trumpIndexForHonours() {
    const Rank second = seatRankIn(sharedGlobal().trumpSuit, 2);
    if (second < kTen) return 1;
    return ourSideHonoursAllWin() ? 1 : 2;
}
