#include "engine/play/support/play_memory.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"

namespace {

// Sets the seat's mark for the suit (seat and suit 1..4 only).
void markSeatInSuit(Seat seat, Suit suit) {
    const int block = seatIndexNSEW(seat);
    if (block == 0 || !inSuitRange(suit)) return;
    sharedGlobal().trickShownOut[block][suit] = 1;
}

// The remembered-ranks cell of a seat and suit; nullptr outside 1..4.
SignalCell* rememberedCell(Seat seat, Suit suit) {
    const int row = seatIndexNSWE(seat);
    const int cell = suitIndexSHDC(suit);
    if (row == 0 || cell == 0) return nullptr;
    return &sharedGlobal().seatSuitSignalTable[row][cell];
}

}  // namespace

void markSeatInSuitLed() {
    const AGlobal& g = sharedGlobal();
    markSeatInSuit(g.curSeat, g.currentTrick[1].suit);
}

void markSeatInTrumpSuit() {
    const AGlobal& g = sharedGlobal();
    markSeatInSuit(g.curSeat, g.trumpSuit);
}

std::int32_t seatRecordedSuit() {
    const AGlobal& g = sharedGlobal();
    const int index = seatIndexNEWS(g.curSeat);
    return index == 0 ? 0 : g.seatSignalSuit[index];
}

std::int32_t partnerRecordedSuit() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return 0;
    return g.seatSignalSuit[seatIndexNEWS(partnerOf(g.curSeat))];
}

void recordSeatSuit() {
    AGlobal& g = sharedGlobal();
    const int index = seatIndexNEWS(g.curSeat);
    if (index == 0) return;
    // A trump is never read as a suit signal.
    if (g.signalSuit == g.trumpSuit) return;
    // The first signal stands, except that the second trick may still correct it.
    if (g.seatSignalSuit[index] != 0 && g.tricksPlayed != 1) return;
    g.seatSignalSuit[index] = g.signalSuit;
}

std::int32_t firstRememberedRank() {
    const AGlobal& g = sharedGlobal();
    const SignalCell* cell = rememberedCell(g.curSeat, g.curSuit);
    return cell == nullptr ? 0 : cell->first;
}

std::int32_t secondRememberedRank() {
    const AGlobal& g = sharedGlobal();
    const SignalCell* cell = rememberedCell(g.curSeat, g.curSuit);
    return cell == nullptr ? 0 : cell->second;
}

void rememberPlayedRank(bool firstSlot) {
    const AGlobal& g = sharedGlobal();
    SignalCell* cell = rememberedCell(g.curSeat, g.curSuit);
    if (cell == nullptr) return;
    const Rank rank = cursorCardRank();
    if (!firstSlot) {
        cell->second = rank;
    } else if (cell->first == 0) {
        cell->first = rank;
    } else {
        cell->first = 1;
    }
}

void rememberSouthPlayedRank() {
    const AGlobal& g = sharedGlobal();
    SignalCell* cell = rememberedCell(kSouth, g.curSuit);
    if (cell == nullptr) return;
    const Rank rank = cursorCardRank();
    const Seat winner = g.trickWinningCard.seat;
    // South's first card of the suit.
    if (cell->first == 0) {
        cell->first = rank;
        return;
    }
    // A later card while the opponents are winning the trick.
    if (winner != kSouth && winner != kNorth) {
        cell->second = rank;
        return;
    }
    // A lower card than the first, with no second card yet: a high-low.
    if (cell->second == 0 && rank < cell->first) {
        cell->second = rank;
        return;
    }
    cell->first = 1;
}
