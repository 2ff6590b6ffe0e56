#include "engine/core/strong_opening.h"

#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/seat_members.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

bool ourStrongOpeningForcesToGame() {
    const AGlobal& g = sharedGlobal();
    if (ourSide() == 0) return false;
    char forcing = 0;
    if (ourStrongOpeningMark() && ourSideGameForcing(forcing)) return true;
    if (!inSeatRange(g.dealerSeat)) return false;
    // The opening: the first bid of the auction and the seat that made it.
    Seat seat = g.dealerSeat;
    for (const CallString& call : g.auctionHistory) {
        if (call.size() == 2 && call[0] >= '1' && call[0] <= '7') {
            if (sideOfSeat(seat) != ourSide() || call[0] != '2') return false;
            if (ourConvention("myBenjF")) return call[1] == kDiamondLetter;
            return call[1] == kClubLetter && ourConvention("myTwoWeakBidF");
        }
        seat = seatAfter(seat, 1);
    }
    return false;
}
