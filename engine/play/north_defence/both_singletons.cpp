/*
 * Scans spades to diamonds for a side suit where seat and partner each hold one card but lack its
 * master sequence.
 */
#include "engine/play/north_defence/both_singletons.h"

#include "engine/core/global.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/suit_pick_loop.h"

bool pickSuitBothSingletons() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit)) continue;
        if (seatLengthIn(suit) != 1 || partnerLengthIn(suit) != 1) continue;
        // The master test takes no suit argument, so curSuit must be set first.
        g.curSuit = suit;
        if (ourSideHasMasterSequence()) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}
