/*
 * Keeps two records of the count shown by suit, reads them back, and chooses plays that show
 * count. The records are the slots 1 and 2 of ntDefenceInference, matched to a player by their
 * seat field, with curSuit as the index, so curSeat and curSuit must be set before a store or a
 * test. The suit scans move curSuit under a guard, while playChosenSuitLowOrTop changes it for
 * good.
 */
#include "engine/play/east_west/count_signal_records.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/second_hand_predicates.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/seat_action_notes.h"

namespace {

constexpr std::int32_t kEvenKind = 2;
constexpr std::int32_t kOddKind = 1;

// curSeat's own record: the first when it owns it, else the second.
NtDefenceInference& ownRecord() {
    AGlobal& g = sharedGlobal();
    // Slot 2 is the fallback and its seat is not looked at, so a seat that owns neither record
    // also gets slot 2.
    return g.ntDefenceInference[1].seat == g.curSeat ? g.ntDefenceInference[1]
                                                     : g.ntDefenceInference[2];
}

bool recordShows(int which, std::int32_t kind) {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit)) return false;
    const NtDefenceInference& record = g.ntDefenceInference[which];
    // A marked suit holds its own number in a, so suit 3 shown as even reads a[3] == 3 and b[3] ==
    // 2.
    return record.a[suit] == suit && record.b[suit] == kind;
}

bool partnerShowed(std::int32_t kind) {
    const AGlobal& g = sharedGlobal();
    // The range test comes first because partner is worked out from curSeat.
    if (!inSeatRange(g.curSeat)) return false;
    const Seat partner = partnerOf(g.curSeat);
    return (g.ntDefenceInference[2].seat == partner && recordShows(2, kind)) ||
           (g.ntDefenceInference[1].seat == partner && recordShows(1, kind));
}

}  // namespace

std::int32_t storeSignalCountValue(std::int32_t n) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit)) return 0;
    // With a margin of 7 and n of 3 the value kept is 4, replacing what was stored for this suit
    // before.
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
    return recordShows(1, kEvenKind);
}
bool secondSignalRecordEven() {
    return recordShows(2, kEvenKind);
}
bool firstSignalRecordOdd() {
    return recordShows(1, kOddKind);
}
bool secondSignalRecordOdd() {
    return recordShows(2, kOddKind);
}

bool partnerShowedEven() {
    return partnerShowed(kEvenKind);
}
bool partnerShowedOdd() {
    return partnerShowed(kOddKind);
}

void playChosenSuitLowOrTop(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.chosenSuit;
    if (!inSuitRange(g.curSuit)) return;
    // Parity picks the card: three cards give the lowest, four give the top.
    const std::int32_t held = heldCountOfCurrentSuit();
    // From an odd number the lowest card; from an even number the top card.
    if (held % 2 == 1 && selectLowestInSuit() != 0) {
        decided = 1;
        noteSeatActionB();
        return;
    }
    // A void leaves decided untouched, though curSuit has already become chosenSuit.
    if (seatLength() == 0) return;
    noteSeatActionA();
    g.curCardIndex = 1;
    decided = 1;
}

bool suitLongerThanDummyWithoutTopRun() {
    CurSuitGuard keep;
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        // The comparison is strict, so four cards opposite four do not count as longer.
        if (!simulateTopCardPlay() && dummyHeldCount(true) < heldCountOfCurrentSuit()) return true;
    }
    return false;
}

std::int32_t pickLowSideSuitToPlay() {
    AGlobal& g = sharedGlobal();
    const bool longerSuit = suitLongerThanDummyWithoutTopRun();
    const Seat dummy = dummySeat();
    for (Suit x = 1; x <= 4; ++x) {
        if (isTrumpSuit(x)) continue;
        // A filled third slot proves three cards were dealt, and an empty fourth played slot
        // proves at most three have gone. Nine-six-two qualifies, ten-six-two does not.
        if (workHandRank(x, 3) == kNoCard || workHandRank(x, 1) > kNine ||
            playedRank(x, 4) != kNoCard) {
            continue;
        }
        if (!longerSuit) return x;
        // Beside a longer suit: a suit dummy covers from its third card, or one it does not
        // mirror in length.
        CurSuitGuard keep;
        g.curSuit = x;
        // With three cards in both hands, an eight on top passes if dummy's third card is the nine
        // and is skipped if it is the six.
        if (heldRank(dummy, x, 3) >= seatRankIn(x, 1) ||
            heldCountOfCurrentSuit() != dummyHeldCount(true)) {
            return x;
        }
    }
    return 0;
}
