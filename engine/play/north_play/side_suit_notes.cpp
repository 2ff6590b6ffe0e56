/*
 * Leaves two notes in the shared global: a suit for each side, and a card index that is set to 1
 * or left untouched, so an earlier choice stands.
 */
#include "engine/play/north_play/side_suit_notes.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_cursor.h"

void recordLastSuitBySide() {
    AGlobal& g = sharedGlobal();
    if (isNorthSouth(g.curSeat)) g.sideValue[1] = g.curSuit;
    if (isEastWest(g.curSeat)) g.sideValue[2] = g.curSuit;
}

void queenUnderPartnerAceTopCard() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (seatRank(1) != kQueen || partnerRank(1) != kAce || partnerRank(2) == kKing) return;
    if (highestPlayed(suit) == kKing) return;
    const std::int32_t dummyCount = dummyHeldCount(true);
    // Failing here is not final: with partner's four and dummy's five, the acting hand's three
    // still give eight below.
    if (!isCurrentSeatDeclarer() && partnerSuitCount(false) + dummyCount < 9) {
        g.chosenCardIndex = 1;
        return;
    }
    if (heldCountOfCurrentSuit() + dummyCount <= 8) g.chosenCardIndex = 1;
}
