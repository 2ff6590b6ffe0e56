#include "engine/play/north_play/partner_master_elsewhere.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"

namespace {

// Partner's top card of curSuit is master over the played cards: every card above it, down
// from the ace, has been played.
bool partnerTopIsMaster(Seat partner, Suit suit) {
    const Rank top = heldRank(partner, suit, 1);
    if (top < kTen) return false;
    for (Rank above = top + 1; above <= kAce; ++above) {
        if (!highCardPlayedInSuit(above)) return false;
    }
    // A king or lower needs a second card beside it.
    return top == kAce || heldRank(partner, suit, 2) != kNoCard;
}

}  // namespace

bool partnerHoldsMasterElsewhere() {
    AGlobal& g = sharedGlobal();
    const Suit current = g.curSuit;
    const Suit led = g.currentTrick[1].suit;
    const Seat partner = partnerOf(g.curSeat);
    bool found = false;
    for (Suit suit = kSpades; suit <= kDiamonds && !found && inSeatRange(partner); ++suit) {
        if (!isSideSuit(suit) || suit == led || suit == current) continue;
        g.curSuit = suit;
        if (!partnerTopIsMaster(partner, suit)) continue;
        found = !g.trumpContract || trumpsAccountedFor() || !partnerSignalInSuit();
    }
    g.curSuit = led;
    return found;
}
