/*
 * Files the current seat's card, by the suit led to the trick, as kind 2 or kind 1 in one of two
 * shared inference records. The user's card is read at the cursor first, sorted by rank into one
 * of the kinds and then also passed on as a signal card.
 */
#include "engine/play/support/seat_action_notes.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/card_inferences.h"

namespace {

void noteSeatAction(std::int32_t cardKind) {
    AGlobal& g = sharedGlobal();
    const Suit led = g.currentTrick[1].suit;
    if (!inSuitRange(led)) return;
    NtDefenceInference& first = g.ntDefenceInference[1];
    // Seat 0 marks the first record as still free.
    NtDefenceInference& record =
        first.seat != 0 && first.seat != g.curSeat ? g.ntDefenceInference[2] : first;
    record.seat = g.curSeat;
    record.a[led] = led;
    record.b[led] = cardKind;
}

}  // namespace

void noteSeatActionA() {
    noteSeatAction(2);
}

void noteSeatActionB() {
    noteSeatAction(1);
}

void noteUserCardSignal() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit) || g.curCardIndex < 1 ||
        g.curCardIndex > 13) {
        return;
    }
    const Rank rank = g.handCards[g.curSeat][g.curSuit][g.curCardIndex].rank;
    // An empty slot ranks below any card, so without this exit it would be noted as an edge card.
    if (rank == kNoCard) return;
    if (rank >= 5 && rank <= kJack) {
        noteSeatActionA();
    } else {
        noteSeatActionB();
    }
    recordSignalCard();
}
