/*
 * Searches dummy's slots of curSuit for an exact rank, refusing ranks below 1 first because an
 * empty slot's 0 would otherwise match.
 */
#include "engine/play/north_defence/dummy_rank.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"

bool dummyHoldsRankInCurrentSuit(std::int32_t rank) {
    const AGlobal& g = sharedGlobal();
    if (rank < 1 || !inSuitRange(g.curSuit)) return false;
    const auto& suit = g.handCards[dummySeat()][g.curSuit];
    for (int slot = 1; slot <= 13; ++slot) {
        if (suit[slot].rank == rank) return true;
    }
    return false;
}
