/*
 * Tallies one hand by suit into shared state, clearing the old counts first so that a seat out of
 * range gives zeros, then optionally copies the finished tally and looks for a single longest
 * suit.
 */
#include "engine/play/support/dummy_hand_count.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"

void countDummyHand(bool keepLengths) {
    AGlobal& g = sharedGlobal();
    g.dummyHeldCounts = {};
    const Seat seat = g.curSeat;
    if (inSeatRange(seat)) {
        // Each card counts for the suit written on it.
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            for (int slot = 1; slot <= 13; ++slot) {
                const TheDeckRec& card = g.handCards[seat][suit][slot];
                if (card.rank != kNoCard && inSuitRange(card.suit)) ++g.dummyHeldCounts[card.suit];
            }
        }
    }
    if (!keepLengths) return;
    g.dummyOriginalLengths = g.dummyHeldCounts;
    Suit longest = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        bool longer = true;
        for (Suit other = kSpades; other <= kDiamonds; ++other) {
            // An equal length is enough to fail, so 4-4-3-2 names no suit while 5-3-3-2 names the
            // five.
            if (other != suit && g.dummyHeldCounts[other] >= g.dummyHeldCounts[suit])
                longer = false;
        }
        if (longer) longest = suit;
    }
    g.countedLongestSuit = longest;
}
