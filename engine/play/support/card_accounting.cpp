#include "engine/play/support/card_accounting.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"

namespace {

bool amongFirstSix(const Table1<TheDeckRec, 13>& cards, std::int32_t rank) {
    for (int slot = 1; slot <= 6; ++slot) {
        if (cards[slot].rank == rank) return true;
    }
    return false;
}

}  // namespace

bool isRankAccountedFor(std::int32_t rank) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return false;
    const Seat partner = partnerOf(g.curSeat);
    return amongFirstSix(g.handCards[g.curSeat][g.curSuit], rank) ||
           amongFirstSix(g.handCards[partner][g.curSuit], rank) ||
           amongFirstSix(g.suitCardsOut[g.curSuit], rank);
}
