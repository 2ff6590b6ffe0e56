/*
 * Both functions leave their result in the shared global record: one marks the bidder's side, the
 * other tests each suit against two of the opponents' recorded calls.
 */
#include "engine/bidding/framework/auction_patterns.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"

void markSideUsedStayman() {
    AGlobal& g = sharedGlobal();
    if (isNorthSouth(g.bidderSeat)) g.nsAskedStayman = 1;
    if (isEastWest(g.bidderSeat)) g.ewAskedStayman = 1;
    if (g.alertStayman) g.callAlertFlags[kAlertStayman] = 1;
}

bool detectOpponentsSuitCueBid() {
    AGlobal& g = sharedGlobal();
    g.opponentsCueBidFlag = 0;
    const char dummy = g.dummyLetter;
    // Strain and seat must match in the same record, so a suit bid by the other opponent does not
    // count.
    const auto madeByDummy = [&](char (*reader)(std::int32_t), char strain) {
        return reader(static_cast<std::int32_t>(kCallStrain)) == strain &&
               reader(static_cast<std::int32_t>(kCallLetter)) == dummy;
    };
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const char strain = strainChar(suit);
        if (g.workSuitLengths[static_cast<std::size_t>(suit)] != 0) continue;
        if (strain == theirHighestSuitBid() || strain == g.callStrain) continue;
        if (!madeByDummy(&theirSavedCallA, strain) && !madeByDummy(&theirLastBid, strain)) {
            continue;
        }
        g.opponentsCueBidSuit = suit;
        return true;
    }
    // opponentsCueBidSuit keeps its earlier value here, so callers must go by the return value
    // before reading it.
    return false;
}
