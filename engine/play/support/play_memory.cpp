/*
 * Remembers what the play has shown about each seat and answers questions from it: suits a seat is
 * marked in, suits recorded as its signal, and ranks it has played. The recording routines write
 * tables in the shared global state; the questions read them for the seat at the cursor, its
 * partner or its opponents, so curSeat, and usually curSuit, must be set before a call. The last
 * routines go further, choosing a suit and card slot or updating the memo of a suit whose card
 * ranked as a winner.
 */
#include "engine/play/support/play_memory.h"

#include <array>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/holding_patterns.h"

namespace {

// Sets the seat's mark for the suit (seat and suit 1..4 only).
void markSeatInSuit(Seat seat, Suit suit) {
    const int block = seatIndexNSEW(seat);
    if (block == 0 || !inSuitRange(suit)) return;
    sharedGlobal().trickShownOut[block][suit] = 1;
}

// The remembered-ranks cell of a seat and suit; nullptr outside 1..4.
SignalCell* rememberedCell(Seat seat, Suit suit) {
    // The tables here number seats differently: this one by NSWE, trickShownOut by NSEW,
    // seatSignalSuit by NEWS, while playNoteTable takes the seat itself. An index from one helper
    // must not be used on another table.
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

// With 2 recorded, a signal of 3 replaces it while tricksPlayed is 1 and is ignored from 2
// onwards.
void recordSeatSuit() {
    AGlobal& g = sharedGlobal();
    const int index = seatIndexNEWS(g.curSeat);
    if (index == 0) return;
    // A trump is never read as a suit signal; in notrump there is no trump, and a signal suit
    // of 0 clears the record.
    if (inSuitRange(g.trumpSuit) && g.signalSuit == g.trumpSuit) return;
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

// The rank is read from the cursor, so the call must come while the cursor is still on the card.
// The second slot is simply overwritten. The first slot takes one rank; another first-slot call
// replaces it with 1, so a remembered 9 is lost.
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

// The order of the cases matters. After a first card of 9, a 4 while North or South is winning
// becomes the second rank, but a queen there turns the first into 1. While an opponent is winning,
// either card goes to the second slot, replacing what it held.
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

namespace {

// A seat's mark for a suit in trickShownOut; false outside 1..4.
bool seatMarkedIn(Seat seat, Suit suit) {
    const int block = seatIndexNSEW(seat);
    if (block == 0 || !inSuitRange(suit)) return false;
    return sharedGlobal().trickShownOut[block][suit] != 0;
}

// The card a seat played in a suit at a note slot 1..3 (playNoteTable); 0 none.
Rank notedRank(Seat seat, Suit suit, int slot) {
    if (!inSeatRange(seat) || !inSuitRange(suit)) return kNoCard;
    return sharedGlobal().playNoteTable[seat][suit][slot].rank;
}

bool seatHoldsSuit(Seat seat, Suit suit) {
    return heldRank(seat, suit, 1) != kNoCard;
}

}  // namespace

bool rhoSuitMark() {
    const AGlobal& g = sharedGlobal();
    return seatMarkedIn(rhoOf(g.curSeat), g.curSuit);
}

bool rhoTrumpMark() {
    const AGlobal& g = sharedGlobal();
    return g.trumpContract && inSeatRange(g.curSeat) && seatMarkedIn(rhoOf(g.curSeat), g.trumpSuit);
}

bool lhoSuitMark() {
    const AGlobal& g = sharedGlobal();
    return seatMarkedIn(lhoOf(g.curSeat), g.curSuit);
}

bool lhoSuitMarkInChosen() {
    const AGlobal& g = sharedGlobal();
    return seatMarkedIn(lhoOf(g.curSeat), g.chosenSuit);
}

bool lhoSuitMarkIn(std::int32_t suit) {
    return seatMarkedIn(lhoOf(sharedGlobal().curSeat), suit);
}

std::int32_t firstSuitLhoMarked() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (lhoSuitMarkIn(suit)) return suit;
    }
    return kNoSuit;
}

// On lead, one marked suit is enough. Later in the trick, a heart mark counts if hearts were led
// and a heart is winning, but not once a spade has ruffed.
bool lhoMarkInWinnerSuit() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!lhoSuitMarkIn(suit)) continue;
        // On lead, or the marked suit is the suit led and the suit winning the trick.
        if (g.trickPosition == 1 ||
            (suit == g.currentTrick[1].suit && suit == g.trickWinningCard.suit)) {
            return true;
        }
    }
    return false;
}

bool partnerMarkInCurrentSuit() {
    const AGlobal& g = sharedGlobal();
    return seatMarkedIn(partnerOf(g.curSeat), g.curSuit);
}

// Despite the name, partner's own mark is not consulted: the seat must still hold the suit and
// both opponents must be marked in it.
bool partnerSignalInSuit() {
    const AGlobal& g = sharedGlobal();
    return seatHoldsSuit(g.curSeat, g.curSuit) && lhoSuitMark() && rhoSuitMark();
}

std::int32_t suitLeftForPartnerRuff() {
    const AGlobal& g = sharedGlobal();
    if (trumpsAccountedFor()) return kNoSuit;
    // With 3 trumps held, 4 in dummy and 6 played, all 13 are placed and the answer is no suit; at
    // 12 one is still out and the search goes on.
    if (trumpHeldCount() + dummyTrumpCount() + g.ewTrumpsPlayed + g.nsTrumpsPlayed > 12) {
        return kNoSuit;
    }
    const Suit suit = g.lastTrickWinner.suit;
    if (seatMarkedIn(partnerOf(g.curSeat), suit) && seatHoldsSuit(g.curSeat, suit)) return suit;
    return kNoSuit;
}

// An output is written only when its suit was led, so the caller must initialise all four. The
// third carries diamonds as 4 and the fourth clubs as 3, so position and suit number differ there.
void suitsLedBySeat(std::int32_t& out1, std::int32_t& out2, std::int32_t& out3,
                    std::int32_t& out4) {
    const AGlobal& g = sharedGlobal();
    const int block = seatIndexNSWE(g.curSeat);
    if (block == 0) return;
    const auto& led = g.seatLedSuit[block];
    if (led[kSpades]) out1 = 1;
    if (led[kHearts]) out2 = 2;
    if (led[kDiamonds]) out3 = 4;
    if (led[kClubs]) out4 = 3;
}

// A suit already recorded for the seat itself is returned and nothing is written. Otherwise
// signalSuit replaces partner's entry, whatever that held.
std::int32_t recordSuitForPartner() {
    AGlobal& g = sharedGlobal();
    const int own = seatIndexNEWS(g.curSeat);
    if (own == 0) return 0;
    if (g.seatSignalSuit[own] != 0) return g.seatSignalSuit[own];
    g.seatSignalSuit[seatIndexNEWS(partnerOf(g.curSeat))] = g.signalSuit;
    return g.signalSuit;
}

bool sideRecordedSuitIs(std::int32_t suit) {
    // Without this check, suit 0 would match a seat that has no record.
    if (!inSuitRange(suit)) return false;
    return seatRecordedSuit() == suit || partnerRecordedSuit() == suit;
}

// A lone first card answers false whatever its rank: 5 alone fails, 5 then 3 passes, 2 then 5
// fails.
bool chosenSuitNotDeuceFirst() {
    const AGlobal& g = sharedGlobal();
    const Rank first = notedRank(g.curSeat, g.chosenSuit, 1);
    if (first == kNoCard) return true;
    return notedRank(g.curSeat, g.chosenSuit, 2) != kNoCard && first != kTwo;
}

// Two cards are compared, so 6 then 3 is a high-low and 9 then queen is not. A single card counts
// from the eight up. Any value of which other than 2 means the right-hand opponent.
bool opponentShowedHighLow(std::int32_t which, std::int32_t suit) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat opponent = which == 2 ? lhoOf(g.curSeat) : rhoOf(g.curSeat);
    const Rank first = notedRank(opponent, suit, 1);
    const Rank second = notedRank(opponent, suit, 2);
    if (second != kNoCard) return second < first;
    return first >= kEight;
}

std::int32_t partnerHighLowSuit() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return kNoSuit;
    const Seat partner = partnerOf(g.curSeat);
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const Rank first = notedRank(partner, suit, 1);
        const Rank second = notedRank(partner, suit, 2);
        // Exactly two noted cards are required; a third ends the signal.
        if (second != kNoCard && notedRank(partner, suit, 3) == kNoCard && second < first &&
            seatHoldsSuit(g.curSeat, suit)) {
            return suit;
        }
    }
    return kNoSuit;
}

bool pickMarkedSuitForSeat() {
    AGlobal& g = sharedGlobal();
    const int block = seatIndexNSEW(g.curSeat);
    if (block == 0) return false;
    Suit found = kNoSuit;
    for (Suit suit : {kSpades, kHearts, kClubs, kDiamonds}) {
        if (g.trumpContract && suit == g.trumpSuit) continue;
        // There is no early exit, so the last match wins: with spades and diamonds both marked,
        // diamonds is chosen.
        if (seatHoldsSuit(g.curSeat, suit) && g.seatSuitMarksB[block][suit]) found = suit;
    }
    if (found == kNoSuit) return false;
    g.chosenSuit = found;
    g.chosenCardIndex = heldRank(g.curSeat, found, 2) == kNoCard ? 1 : 2;
    return true;
}

bool sideFlagInChosenSuit() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.chosenSuit;
    if (!inSeatRange(g.curSeat) || !inSuitRange(suit)) return false;
    const auto& marks = g.seatSuitMarksF;
    // Rows 3 and 4 count for either side, rows 1 and 2 only when East or West is asking.
    if (marks[3][suit] || marks[4][suit]) return true;
    return isEastWest(g.curSeat) && (marks[1][suit] || marks[2][suit]);
}

std::int32_t pendingSuitFromNote() {
    const AGlobal& g = sharedGlobal();
    if (g.trickEndValueA == 0 || !inSeatRange(g.curSeat)) return kNoSuit;
    const Seat noted = g.trickEndValueD;
    if (noted == g.curSeat || noted == partnerOf(g.curSeat)) return kNoSuit;
    return seatHoldsSuit(g.curSeat, g.trickEndValueB) ? g.trickEndValueB : kNoSuit;
}

// The result may be an older memo, so only decided tells that the cursor's card ranks as a winner;
// it is never cleared here. With memo 2 and no winner, curSuit 2 returns 2 and clears the memo,
// while curSuit 3 returns 2 and keeps it.
std::int32_t noteCardChoiceSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.curSuit > 0 && g.curCardIndex > 0 && g.curSeat > 0 && currentCardRanksAsWinner()) {
        decided = 1;
        g.cardChoiceMemo = g.curSuit;
        return g.curSuit;
    }
    const std::int32_t memo = g.cardChoiceMemo;
    if (memo == 0 || memo == g.curSuit) g.cardChoiceMemo = 0;
    return memo;
}

bool checkCardChoiceSuit(bool useCurrent) {
    AGlobal& g = sharedGlobal();
    // curSuit stays on chosenSuit after the call, even when the answer is false.
    if (!useCurrent) g.curSuit = g.chosenSuit;
    if (g.curSuit < 1) return false;
    // A defender does not cash into a void of dummy's while trumps are out.
    if (isDefenderActing() && g.trumpContract && !trumpsAccountedFor() && inSuitRange(g.curSuit) &&
        g.dummyHeldCounts[g.curSuit] == 0) {
        return false;
    }
    Flag decided = 0;
    noteCardChoiceSuit(decided);
    return decided != 0;
}
