/*
 * Both helpers work through the shared play cursor: one points it at a card to lead, the other
 * reads the card already there, and each returns quietly when the seat is out of range.
 */
#include "engine/bidding/framework/lead_helpers.h"

#include "engine/core/card_inferences.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/seat_action_notes.h"

namespace {

bool namedInAuction(Suit suit) {
    const auto& suits = sharedGlobal().auctionSuits;
    for (int k = 1; k <= 4; ++k) {
        if (suits[k] == suit) return true;
    }
    return false;
}

}  // namespace

void leadTopOfThreeInUnbidSuit() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return;
    for (Suit suit = 1; suit <= 4; ++suit) {
        const auto& cards = g.handCards[g.curSeat][suit];
        // Cards fill from index 1 and rank 0 is an empty place, so a third card without a fourth
        // means exactly three.
        const bool threeCards = cards[3].rank != 0 && cards[4].rank == 0;
        if (namedInAuction(suit) || !threeCards || cards[2].rank < kJack) continue;
        g.curSuit = suit;
        g.curCardIndex = 1;
        g.trickPosition = 1;
        recordCardToPlay();
        return;
    }
}

void noteUserCardSignal() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit) || g.curCardIndex < 1 ||
        g.curCardIndex > 13) {
        return;
    }
    const Rank rank = g.handCards[g.curSeat][g.curSuit][g.curCardIndex].rank;
    // Ranks count the two as 1, so 5 is the six; a five has rank 4 and takes the other note.
    if (rank >= 5 && rank <= kJack) {
        noteSeatActionA();
    } else {
        noteSeatActionB();
    }
    recordSignalCard();
}
