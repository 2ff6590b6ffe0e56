/*
 * Stores the cursor card's rank in the shared global table, replacing whatever that seat and suit
 * held before.
 */
#include "engine/play/opening_lead/lead_memory.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"

void rememberLeadRankBySeatAndSuit() {
    AGlobal& g = sharedGlobal();
    const int row = seatIndexNSWE(g.curSeat);
    const int cell = suitIndexSHDC(g.curSuit);
    // Checked before handCards is indexed, since the cursor may rest on no card.
    if (row == 0 || cell == 0 || g.curCardIndex < 1 || g.curCardIndex > 13) return;
    g.seatSuitSignalTable[row][cell].first = g.handCards[g.curSeat][g.curSuit][g.curCardIndex].rank;
}
