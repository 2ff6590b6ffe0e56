#include "engine/play/support/trump_majority.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/support/holding_reads.h"

namespace {

// Before the sixth trick, in a contract of five or lower, the declaring side still has a
// void to ruff in: the acting hand or dummy holds no card of some suit.
bool earlyVoidOnDeclaringSide() {
    const AGlobal& g = sharedGlobal();
    if (completedTrickCount() >= 5 || g.callLevel > '5' || isDefenderActing()) return false;
    for (Seat seat : {g.bidderSeat, dummySeat()}) {
        if (!inSeatRange(seat)) continue;
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            if (holdingLength(seat, suit) == 0) return true;
        }
    }
    return false;
}

}  // namespace

bool ourTrumpsOutnumberTheirs() {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Seat seat = g.curSeat;
    if (!inSuitRange(trumps) || !inSeatRange(seat)) return false;
    const Seat partner = partnerSeat();
    const Suit savedSuit = g.curSuit;
    g.curSuit = trumps;
    const std::int32_t ours = holdingLength(seat, trumps) + holdingLength(partner, trumps);
    const std::int32_t out = 13 - ours - playedCountInSuit(false);
    g.curSuit = savedSuit;

    if (ours >= 9) {
        int highTrumps = 0;
        for (int slot = 1; slot <= 4; ++slot) {
            if (heldRank(seat, trumps, slot) >= kJack) ++highTrumps;
            if (heldRank(partner, trumps, slot) >= kJack) ++highTrumps;
        }
        if (highTrumps >= 3 && !earlyVoidOnDeclaringSide()) g.strongTrumpFitFlag = 1;
    }
    return ours > out;
}
