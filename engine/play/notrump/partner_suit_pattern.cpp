/*
 * Answers longSuitsPattern for the partner by moving curSeat across for one call; a seat out of
 * range returns false before anything is moved.
 */
#include "engine/play/notrump/partner_suit_pattern.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/shape_discard_tests.h"

bool partnerHeldSuitsPattern(std::int32_t& outA, std::int32_t& outB) {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return false;
    g.curSeat = partnerOf(seat);
    const bool answer = longSuitsPattern(outA, outB);
    g.curSeat = seat;
    return answer;
}
