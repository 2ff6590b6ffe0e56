/*
 * Finds a side singleton from the first two card slots of a suit, without counting its length.
 */
#include "engine/play/opening_lead/side_singleton.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"

bool pickSideSingleton() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.trumpContract && suit == g.trumpSuit) continue;
        // A void fails the first test, a doubleton or longer the second.
        if (heldRank(g.curSeat, suit, 1) != kNoCard && heldRank(g.curSeat, suit, 2) == kNoCard) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}
