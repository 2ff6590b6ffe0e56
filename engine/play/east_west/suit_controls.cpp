/*
 * Counts the side suits the current seat controls, moving curSuit through them under a guard
 * because both control tests read it.
 */
#include "engine/play/east_west/suit_controls.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/suit_pick_loop.h"

std::int32_t countSuitsWithControl() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    std::int32_t controls = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit)) continue;
        g.curSuit = suit;
        // The follow-suit test is asked only without the master card and never for a void.
        if (holdsMasterCard() || (seatLength() > 0 && followSuitChoice(true))) ++controls;
    }
    return controls;
}
