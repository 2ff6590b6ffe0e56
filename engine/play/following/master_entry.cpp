/*
 * Tries the other held suits in turn through the shared curSuit, since holdsMasterCard takes no
 * suit argument, stopping at the first hit.
 */
#include "engine/play/following/master_entry.h"

#include "engine/core/global.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"

bool findSuitWithMasterEntry(Suit led, Suit trumps) {
    AGlobal& g = sharedGlobal();
    const Suit kept = g.curSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == led || seatLengthIn(suit) == 0) continue;
        g.curSuit = suit;
        if (!holdsMasterCard()) continue;
        g.chosenSuit = suit;
        // A master trump still succeeds through chosenSuit but leaves the earlier defence plan
        // untouched.
        if (suit != trumps) {
            g.defencePlanSuit = suit;
            g.defencePlanSeat = g.curSeat;
            g.defencePlanFlag = 0;
        }
        g.curSuit = kept;
        return true;
    }
    g.curSuit = kept;
    return false;
}
