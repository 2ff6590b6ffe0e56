// Reading single cards of the play from the record: a seat's card at a slot of a suit, the
// n-th highest card played in a suit and the card at the cursor. Slots count from 1, the
// highest card; a seat, suit or slot outside its table reads 0, no card.
#pragma once

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/types.h"

// The rank of a seat's card at a slot of a suit (handCards).
inline Rank heldRank(Seat seat, Suit suit, int slot) {
    if (!inSeatRange(seat) || !inSuitRange(suit) || slot < 1 || slot > 13) return kNoCard;
    return sharedGlobal().handCards[seat][suit][slot].rank;
}

// The rank of the n-th highest card played of a suit (suitCardsOut).
inline Rank playedRank(Suit suit, int slot) {
    if (!inSuitRange(suit) || slot < 1 || slot > 13) return kNoCard;
    return sharedGlobal().suitCardsOut[suit][slot].rank;
}
// No card of the suit has been played.
inline bool untouched(Suit suit) {
    return playedRank(suit, 1) == kNoCard;
}

// The highest card played of a suit.
inline Rank highestPlayed(Suit suit) {
    return playedRank(suit, 1);
}

// The rank of the card at the cursor (curSeat, curSuit, curCardIndex), still in the hand.
inline Rank cursorCardRank() {
    const AGlobal& g = sharedGlobal();
    return heldRank(g.curSeat, g.curSuit, g.curCardIndex);
}
