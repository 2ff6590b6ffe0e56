#include "engine/play/leading/opponents_out_suit.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/trump_holding_tests.h"

namespace {

bool lowestInSuit() {
    return chooseSuitForSeat(true) != 0;
}

// The rules with curSuit at the suit both opponents are out of.
void rulesForSuit(Suit v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const bool defender = isDefenderActing();
    const bool accounted = g.trumpContract && trumpsAccountedFor();
    const Seat seat = g.curSeat;
    const Seat dummy = dummySeat();
    // Step 2: trumps drawn (or notrump): duck to partner's length under the seat's master.
    if ((!g.trumpContract || accounted) && holdsMasterCard() &&
        heldRank(partnerSeat(), v, 2) != kNoCard && partnerLacksCardAtCount() && lowestInSuit()) {
        decided = 1;
        return;
    }
    g.curSuit = v;
    // Step 3: the twelfth trick of a trump contract: ruff with the master trump instead.
    if (completedTrickCount() == 11 && g.trumpContract && v != trumps &&
        heldRank(seat, trumps, 1) != kNoCard) {
        const bool dummyMarked = dummyIsOnLeft() ? lhoSuitMark() : rhoSuitMark();
        const bool reason =
            holdsMasterCard() || (defender && heldRank(dummy, v, 1) == kNoCard &&
                                  heldRank(dummy, trumps, 1) == kNoCard && dummyMarked);
        if (reason && !accounted && !trumpControlTest()) {
            card_action::commitSuit(trumps, decided);
            return;
        }
    }
    g.curSuit = v;
    // Step 4: notrump: cash the master (a defender always), or duck under the side's tops.
    if (!g.trumpContract) {
        if (holdsMasterCard() || defender) {
            card_action::commitSuit(v, decided);
        } else if (ourSideHoldsTopCards(false) && lowestInSuit()) {
            decided = 1;
        }
        return;
    }
    // Step 5: a defender with king-queen-x leads low in it while trumps are out; else cash.
    if (!accounted && defender && seatHoldsKQx()) {
        const Suit k = g.chosenSuit;
        if (playedRank(k, 2) == kNoCard && !opponentShowedOutOf(k) &&
            heldCountOfChosenSuit() + dummyHeldCountOfChosenSuit() <= 8 &&
            card_action::lowestOfChosen(decided))
            return;
    }
    card_action::commitSuit(v, decided);
}

}  // namespace

void chooseCardInSuitByTrick(Flag& decided) {
    AGlobal& g = sharedGlobal();
    // Step 1: the cursor suit kept, the cursor on the suit both opponents are out of.
    const Suit saved = g.curSuit;
    const Seat seat = g.curSeat;
    const Suit v = firstSuitBothOpponentsShowedOut();
    if (!inSuitRange(v) || !inSeatRange(seat)) return;
    g.curSuit = v;
    rulesForSuit(v, decided);
    // Step 6: the cursor as it was.
    g.curSeat = seat;
    g.curSuit = saved;
}
