#include "engine/play/east_west/count_signals.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/second_hand_predicates.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/support/card_inferences.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/seat_action_notes.h"

namespace {

constexpr std::int32_t kEvenCount = 2;
constexpr std::int32_t kOddCount = 1;

// The record that holds the current seat's own count values.
NtDefenceInference& ownRecord() {
    AGlobal& g = sharedGlobal();
    return g.ntDefenceInference[1].seat == g.curSeat ? g.ntDefenceInference[1]
                                                     : g.ntDefenceInference[2];
}

bool recordShows(std::size_t record, std::int32_t kind) {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit)) return false;
    const NtDefenceInference& r = g.ntDefenceInference[record];
    return r.a[suit] == suit && r.b[suit] == kind;
}

// The seat's partner owns the record.
bool partnerOwnsRecord(std::size_t record) {
    return sharedGlobal().ntDefenceInference[record].seat == partnerSeat();
}

}  // namespace

void finishCardChoiceForLedSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit led = g.currentTrick[1].suit;
    // 1. An even holding shows count with a high card.
    if (inSuitRange(led) && g.actingHeldCounts[led] % 2 == 0) chooseCountSignalCard(decided);
    // 2. The count shown is noted: even, or (an odd holding) a cheap winner or the low card.
    if (decided) {
        noteSeatActionA();
    } else {
        playWinningOrLow(decided);
        noteSeatActionB();
    }
    // 3. The card is kept as the seat's signal card and enters the trick.
    recordSignalCard();
    updateTrickWinner();
}

void chooseCountSignalCard(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const std::int32_t held = heldCountOfCurrentSuit();
    const bool second = (seatRank(1) <= kTen && held >= 3) || (held != 2 && seatRank(2) != kNoCard);
    g.curCardIndex = second ? 2 : 1;
    decided = 1;
}

void playChosenSuitLowOrTop(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.chosenSuit;
    if (heldCountOfCurrentSuit() % 2 == 1 && selectLowestInSuit() != 0) {
        decided = 1;
        noteSeatActionB();
        return;
    }
    if (seatRank(1) != kNoCard) {
        noteSeatActionA();
        g.curCardIndex = 1;
        decided = 1;
    }
}

bool suitLongerThanDummyWithoutTopRun() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (!simulateTopCardPlay() && dummyHeldCount(true) < heldCountOfCurrentSuit()) return true;
    }
    return false;
}

bool pickLowSideSuitToPlay() {
    AGlobal& g = sharedGlobal();
    // 1. Once: a suit longer than dummy's without a run of top cards.
    const bool longerSomewhere = suitLongerThanDummyWithoutTopRun();
    CurSuitGuard keep;
    const Seat dummy = dummySeat();
    // 2. A side suit dealt three small, not yet played round; beside such a suit, one where dummy's
    // third card reaches the seat's top card or the lengths differ.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isTrumpSuit(suit)) continue;
        if (workHandRank(suit, 3) == kNoCard || workHandRank(suit, 1) > kNine) continue;
        if (playedRank(suit, 4) != kNoCard) continue;
        g.curSuit = suit;
        if (longerSomewhere && heldRank(dummy, suit, 3) < seatRankIn(suit, 1) &&
            heldCountOfCurrentSuit() == dummyHeldCount(true)) {
            continue;
        }
        // 3. The answer, with the current suit set back.
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

std::int32_t storeSignalCountValue(std::int32_t n) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit)) return 0;
    const std::int32_t value = remainingLengthMargin() - n;
    ownRecord().c[g.curSuit] = value;
    return value;
}

std::int32_t partnerCountSignal() {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit)) return -1;
    return ownRecord().c[g.curSuit];
}

bool firstSignalRecordEven() {
    return recordShows(1, kEvenCount);
}

bool secondSignalRecordEven() {
    return recordShows(2, kEvenCount);
}

bool firstSignalRecordOdd() {
    return recordShows(1, kOddCount);
}

bool secondSignalRecordOdd() {
    return recordShows(2, kOddCount);
}

bool partnerShowedEven() {
    return (partnerOwnsRecord(2) && secondSignalRecordEven()) ||
           (partnerOwnsRecord(1) && firstSignalRecordEven());
}

bool partnerShowedOdd() {
    return (partnerOwnsRecord(2) && secondSignalRecordOdd()) ||
           (partnerOwnsRecord(1) && firstSignalRecordOdd());
}
