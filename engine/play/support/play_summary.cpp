/*
 * Reads and writes the notes on suits that the play rules keep in the shared global state; nothing
 * is stored here. The searches walk suits 1 to 4 and stop at the first match, with 0 meaning no
 * suit. Questions are put through the cursor and acting-seat fields, so callers must set those
 * first. Some functions write what another later reads, as with the suit marked for a seat or
 * remembered for a side. Counting the dummy's cards borrows the acting seat for a moment, so the
 * order of its steps matters.
 */
#include "engine/play/support/play_summary.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_cursor.h"

namespace {

// An unset mark has two forms, the character '0' and the zero byte; a plain nonzero test would
// take '0' as set.
bool markSet(char mark) {
    return mark != '0' && mark != '\0';
}

// The side's seat in suit order: the seat marked in the suit with the jack or higher on top.
bool markedWithHonour(Seat seat, Suit suit) {
    const AGlobal& g = sharedGlobal();
    // An empty slot has rank 0, so a marked suit in which the seat is void fails the jack test.
    return markSet(g.seatSuitMarksD[seatIndexNSEW(seat)][suit]) && heldRank(seat, suit, 1) >= kJack;
}

// The first such suit of the acting side, and the seat letter (South or West when both).
Suit firstMarkedHonourSuit(char& letter) {
    const AGlobal& g = sharedGlobal();
    const bool northSouth = g.actingLetter == 'N' || g.actingLetter == 'S';
    const bool eastWest = g.actingLetter == 'E' || g.actingLetter == 'W';
    // Here and after an unsuccessful loop the letter stays as the caller set it, which is why both
    // callers start it at '0'.
    if (!northSouth && !eastWest) return 0;
    const Seat first = northSouth ? kNorth : kEast;
    const Seat second = northSouth ? kSouth : kWest;
    for (Suit suit = 1; suit <= 4; ++suit) {
        const bool a = markedWithHonour(first, suit);
        const bool b = markedWithHonour(second, suit);
        if (!a && !b) continue;
        letter = seatLetter(b ? second : first);
        return suit;
    }
    return 0;
}

}  // namespace

// The three fields are reset before the search, so the early return leaves no stale suit or seat;
// record[0] is not touched.
void describePlayHand(CallChars& record) {
    record[1] = record[2] = record[3] = '0';
    char letter = '0';
    const Suit suit = firstMarkedHonourSuit(letter);
    if (suit == 0) return;
    record[2] = strainChar(suit);
    record[3] = letter;
}

char firstBidSuitWithHonour() {
    char letter = '0';
    const Suit suit = firstMarkedHonourSuit(letter);
    return suit == 0 ? '0' : strainChar(suit);
}

std::int32_t chosenSuitMarkedForSide() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.chosenSuit)) return 0;
    const char partner = partnerLetter();
    for (Seat seat : {g.curSeat, partnerOf(g.curSeat)}) {
        const char mark = g.seatSuitMarksD[seatIndexNSEW(seat)][g.chosenSuit];
        // The mark is itself a seat letter, and either hand's row may name either partner. Without
        // the '\0' check, an empty mark would match a missing partner letter.
        if (mark == g.actingLetter || (partner != '\0' && mark == partner)) return g.chosenSuit;
    }
    return 0;
}

std::int32_t firstShownSuitOfSide() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        // The length test passes over a suit the seat has shown but no longer holds; partner's row
        // is not consulted.
        if (seatLengthIn(suit) > 0 && g.seatShownSuit[seatIndexNSEW(g.curSeat)][suit]) return suit;
    }
    return 0;
}

std::int32_t firstMarkedSuitOfSeat() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (seatLengthIn(suit) > 0 && g.seatSuitMarksE[seatIndexNSEW(g.curSeat)][suit]) {
            return suit;
        }
    }
    return 0;
}

void markChosenSuitForSeat() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.chosenSuit)) return;
    // This is the byte firstMarkedSuitOfSeat looks for; an invalid seat or suit is ignored
    // silently.
    g.seatSuitMarksE[seatIndexNSEW(g.curSeat)][g.chosenSuit] = 1;
}

bool suitFlagKSet() {
    const AGlobal& g = sharedGlobal();
    // The range test must come first because it guards the table index.
    return inSuitRange(g.curSuit) && g.seatFlagK[suitIndexSHDC(g.curSuit)] != 0;
}

bool anySuitFlagKSet() {
    return firstSuitFlagK() != 0;
}

std::int32_t firstSuitFlagK() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (g.seatFlagK[suitIndexSHDC(suit)]) return suit;
    }
    return 0;
}

std::int32_t pickSuitByMemo(std::int32_t skip) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == skip || seatLengthIn(suit) == 0) continue;
        const std::int32_t memo = g.seatSuitPlayMemo[seatIndexNSEW(g.curSeat)][suit];
        // chosenSuit is written only on success, so a result of 0 leaves the caller's choice
        // intact.
        if (memo != 0 && queenWithSideOrPlayed()) {
            g.chosenSuit = suit;
            return memo;
        }
    }
    return 0;
}

void rememberSuitForSide() {
    AGlobal& g = sharedGlobal();
    // Each side has its own slot, so one side's note never overwrites the other's.
    if (isNorthSouth(g.curSeat)) g.rememberedSuitNs = g.curSuit;
    if (isEastWest(g.curSeat)) g.rememberedSuitEw = g.curSuit;
}

std::int32_t rememberedSuitForSide() {
    const AGlobal& g = sharedGlobal();
    if (isNorthSouth(g.curSeat)) return g.rememberedSuitNs;
    if (isEastWest(g.curSeat)) return g.rememberedSuitEw;
    return 0;
}

void dummyCountOfLastWinnerSuit(std::int32_t& out) {
    AGlobal& g = sharedGlobal();
    const Seat declarer = g.contractDeclarer;
    if (!inSeatRange(declarer)) return;
    const Seat seat = g.curSeat;
    const Suit suit = g.curSuit;
    actAsSeat(partnerOf(declarer));
    recountActingHand();
    // The cursor moves to the winner's suit only after the dummy's hand has been recounted, and
    // curSuit was saved above for the way back.
    g.curSuit = g.lastTrickWinner.suit;
    out = heldCountOfCurrentSuit();
    // The acting hand ends as declarer's, whoever was acting on entry; a caller that needs the
    // earlier seat must save bidderSeat itself.
    actAsSeat(declarer);
    g.curSuit = suit;
    g.curSeat = seat;
    recountActingHand();
}

bool dummyHoldsLastWinnerSuit(std::int32_t d) {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Seat acting = g.bidderSeat;
    // With no valid declarer the count is never written, so the answer rests on d alone: 1 gives
    // true, 0 gives false.
    std::int32_t out = d;
    dummyCountOfLastWinnerSuit(out);
    g.curSeat = seat;
    g.bidderSeat = acting;
    return out != 0;
}

bool rhoEchoedInLedSuit() {
    const AGlobal& g = sharedGlobal();
    if (!lastOpponentBidByLho() || g.ledCardSuit != g.chosenSuit) return false;
    if (!inSuitRange(g.chosenSuit) || g.leaderLetter != lhoSeatLetter()) return false;
    const Seat rho = seatNumber(rhoSeatLetter());
    if (!inSeatRange(rho)) return false;
    // A nine followed by a four (ranks 8 and 3) passes the rank tests; a seven followed by a king
    // (6 and 12) does not.
    const auto& notes = g.playNoteTable[rho][g.chosenSuit];
    // A second card not yet played reads as the lowest, so a first high card already counts.
    return notes[1].rank >= kSeven && notes[2].rank < notes[1].rank && theirSeatMark() != kUnset;
}
