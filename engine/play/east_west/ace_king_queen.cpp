/*
 * Counts cards of queen rank or higher in the first three slots of two partners' holdings in one
 * suit, so A-K opposite Q gives 2 + 1 = 3.
 */
#include "engine/play/east_west/ace_king_queen.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"

bool ourSideHoldsAceKingQueen(bool useChosen, Flag& holds) {
    AGlobal& g = sharedGlobal();
    const Suit suit = useChosen ? g.chosenSuit : g.curSuit;
    if (!inSeatRange(g.curSeat) || !inSuitRange(suit)) return false;
    std::int32_t honours = 0;
    for (Seat hand : {g.curSeat, partnerSeat()}) {
        for (int slot = 1; slot <= 3; ++slot) {
            if (g.handCards[hand][suit][slot].rank >= kQueen) ++honours;
        }
    }
    // A false return leaves holds as the caller set it, here and at the range check above.
    if (honours != 3) return false;
    holds = 1;
    return true;
}
