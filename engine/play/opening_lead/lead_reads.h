// Short readers the opening-lead rules share: the suits the auction listed as poor leads,
// the leader's (curSeat's) cards and the hand under evaluation, and how a rule leads a card.
// Seats and suits outside 1..4 read as void and unlisted.
#pragma once

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/types.h"
#include "engine/play/support/holding_reads.h"

// One of the four auctionSuits slots holds the suit.
inline bool isListedSuit(Suit suit) {
    if (!inSuitRange(suit)) return false;
    const auto& suits = sharedGlobal().auctionSuits;
    for (int k = 1; k <= 4; ++k) {
        if (suits[k] == suit) return true;
    }
    return false;
}

// The leader's top n cards of a suit are in sequence (slot n is n - 1 below slot 1).
inline bool seatTopInSequence(Suit suit, int n) {
    const Rank top = seatRankIn(suit, 1);
    return top != kNoCard && seatRankIn(suit, n) == top - (n - 1);
}

// The leader's top two cards of a suit touch.
inline bool seatTopTwoTouch(Suit suit) {
    return seatTopInSequence(suit, 2);
}

// Leads card n of the suit: the cursor on it and the flag set (nothing recorded yet).
inline void setLead(Suit suit, int slot, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    g.curCardIndex = slot;
    decided = 1;
}

// Short names for the leader's holding, for rule sets that read many holdings in a row.
namespace lead_terms {
inline Rank r(Suit suit, int slot) {
    return seatRankIn(suit, slot);
}
inline int len(Suit suit) {
    return seatLengthIn(suit);
}
inline bool listed(Suit suit) {
    return isListedSuit(suit);
}
inline bool touch(Suit suit) {
    return seatTopTwoTouch(suit);
}
inline bool run3(Suit suit) {
    return seatTopInSequence(suit, 3);
}
}  // namespace lead_terms
