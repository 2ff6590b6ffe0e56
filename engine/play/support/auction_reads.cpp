/*
 * Compares the seat letter stored with the opponents' last bid against the letter of the acting
 * seat's right- or left-hand neighbour; both public tests share one helper.
 */
#include "engine/play/support/auction_reads.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"

namespace {

bool opponentsHaveLastBid() {
    const char strain = theirLastBid(kCallStrain);
    const bool named =
        strain == 'c' || strain == 'd' || strain == 'h' || strain == 's' || strain == 't';
    return named || (strain == kUnset && theirSideBidFlag());
}

bool opponentsLastBidBy(Seat opponent) {
    // A bidderSeat out of range, or no opposing bid, gives false before any letters are compared.
    if (!inSeatRange(sharedGlobal().bidderSeat) || !opponentsHaveLastBid()) return false;
    return theirLastBid(kCallLetter) == seatLetter(opponent);
}

}  // namespace

bool opponentsLastBidByRho() {
    return opponentsLastBidBy(rhoOf(sharedGlobal().bidderSeat));
}

bool opponentsLastBidByLho() {
    return opponentsLastBidBy(lhoOf(sharedGlobal().bidderSeat));
}
