/*
 * Counts one hand's side suits in a single pass, then tests for a trump.
 */
#include "engine/play/card_choice/side_suits_left.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"

bool onlyOneSideSuitLeft(bool usePartner) {
    AGlobal& g = sharedGlobal();
    const Seat seat = usePartner ? partnerOf(g.curSeat) : g.curSeat;
    if (!inSeatRange(seat)) return false;
    int sideSuits = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == g.trumpSuit || heldRank(seat, suit, 1) == kNoCard) continue;
        ++sideSuits;
        // With no side suit held, chosenSuit keeps its earlier value.
        g.chosenSuit = suit;
    }
    // Testing trumpContract first means notrump answers false without looking up a trump holding.
    return sideSuits == 1 && g.trumpContract && heldRank(seat, g.trumpSuit, 1) != kNoCard;
}
