/*
 * Two scans over suits 1 to 4 on behalf of curSeat, which the caller must set first; both stop at
 * the first match, so the lower-numbered suit wins a tie.
 */
#include "engine/play/notrump/declarer_lead_group12_finders.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"

Suit findSuitSingletonKing() {
    const AGlobal& g = sharedGlobal();
    for (Suit s = 1; s <= 4; ++s) {
        if (isTrumpSuit(s)) continue;
        if (holdingLength(g.curSeat, s) == 1 && heldRank(g.curSeat, s, 1) == kKing &&
            lengthWithDummyOf(s) < 7)
            return s;
    }
    return kNoSuit;
}

bool anySuitWithoutMasterSequence() {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    bool found = false;
    // Ending the loop through found, rather than returning from inside it, lets a match still
    // reach the line that restores curSuit.
    for (Suit s = 1; s <= 4 && !found; ++s) {
        if (holdingLength(g.curSeat, s) == 0) continue;
        // The three tests below take no suit argument and work on curSuit, so each candidate has
        // to be put there first.
        g.curSuit = s;
        found = !ourSideHasMasterSequence() && opponentShowedOutOfCurrentSuit() &&
                !partnerSignalInSuit();
    }
    g.curSuit = saved;
    return found;
}
