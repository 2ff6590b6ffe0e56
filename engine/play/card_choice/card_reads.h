// Short readers the card choosers share: how many cards of a suit have been played, and
// dummy's card at a slot.
#pragma once

#include "engine/core/card_ranks.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"
#include "engine/play/support/holding_reads.h"

// The number of cards of the suit already played (suitCardsOut); 0 outside 1..4.
inline int playedCountOf(Suit suit) {
    int played = 0;
    while (played < 13 && playedRank(suit, played + 1) != kNoCard) ++played;
    return played;
}

// The cursor names a card curSeat holds.
inline bool seatHoldsCursorCard() {
    const AGlobal& g = sharedGlobal();
    return heldRank(g.curSeat, g.curSuit, g.curCardIndex) != kNoCard;
}
