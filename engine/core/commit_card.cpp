#include <string>

#include "engine/core/deal.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"

namespace {

// Copies the card into the first empty of a seat's three note slots; nothing when all three
// are full.
void noteInFirstEmptySlot(Table1<TheDeckRec, 3>& slots, const TheDeckRec& card) {
    for (int k = 1; k <= 3; ++k) {
        if (slots[k].rank == 0) {
            slots[k] = card;
            return;
        }
    }
}

// Notes the card just played in the seat's slots of seatSuitPlayTable, read by the East-West
// defence.
void notePlayedCardForSeat() {
    AGlobal& g = sharedGlobal();
    noteInFirstEmptySlot(g.seatSuitPlayTable[g.curSeat][g.curSuit],
                         g.currentTrick[g.trickPosition]);
}

// A seat recorded by the inferences drawn from the opponents' defence to 1NT.
bool seatInNotrumpDefenceInference(Seat seat) {
    const AGlobal& g = sharedGlobal();
    return g.ntDefenceInference[1].seat == seat || g.ntDefenceInference[2].seat == seat;
}

std::int32_t honourPointsOfSeat(Seat seat) {
    const int index = seatIndexNSEW(seat);
    return index == 0 ? 0 : sharedGlobal().honourPointsPlayed[index];
}

}  // namespace

bool cursorOnHandSlot() {
    const AGlobal& g = sharedGlobal();
    return inSeatRange(g.curSeat) && inSuitRange(g.curSuit) && g.curCardIndex >= 1 &&
           g.curCardIndex <= 13;
}

bool positionInTrick(std::int32_t position) {
    return position >= 1 && position <= 4;
}

void recordPlayedCard() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit) || !positionInTrick(g.trickPosition)) {
        return;
    }
    const TheDeckRec& card = g.currentTrick[g.trickPosition];
    if (card.rank == 0) return;

    const std::int32_t completed = g.tricksPlayed;
    const bool defender = isDefenderActing();
    const Seat winner = g.trickWinningCard.seat;

    // Slot 13 takes the new card; the sort moves it to its place by rank.
    g.suitCardsOut[g.curSuit][13] = card;
    sortPlayedCardsOfSuit();

    if (!defender) return;
    // A defender's card that does not win the trick (except the first-trick cards of a seat
    // whose defence to 1NT was read from the auction).
    if (winner != g.curSeat) {
        if (completed == 0 && seatInNotrumpDefenceInference(g.curSeat)) return;
        notePlayedCardForSeat();
        return;
    }
    // A defender winning in second seat with the jack or lower.
    if (g.trickPosition == 2 && g.currentTrick[2].rank <= kJack) {
        notePlayedCardForSeat();
        return;
    }
    // A defender winning in third seat at the first trick with the first card of the suit.
    if (g.trickPosition == 3 && completed == 0 &&
        g.seatSuitPlayTable[g.curSeat][g.curSuit][1].rank == 0) {
        notePlayedCardForSeat();
    }
}

void correctRevokeIfNeeded() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit) || !positionInTrick(g.trickPosition)) {
        return;
    }
    const int position = g.trickPosition;
    bool note = g.curSeat != g.trickWinningCard.seat;
    if (!note) {
        const bool lowSecondHandWinner = position == 2 && g.currentTrick[2].rank <= kJack;
        const bool firstCardOfSuitEarly =
            (position == 1 || (position == 3 && g.tricksPlayed == 0)) &&
            g.seatSuitPlayTable[g.curSeat][g.curSuit][1].rank == 0 && isDefenderActing() &&
            g.tricksPlayed <= 5;
        note = lowSecondHandWinner || firstCardOfSuitEarly;
    }
    if (note) {
        noteInFirstEmptySlot(g.penaltyCardSlots[g.curSeat][g.curSuit], g.currentTrick[position]);
    }
}

void removeCardFromHand() {
    AGlobal& g = sharedGlobal();
    if (!cursorOnHandSlot()) return;
    TheDeckRec& card = g.handCards[g.curSeat][g.curSuit][g.curCardIndex];
    card.rank = 0;
    card.suit = 0;
    sortHandSuit();
}

void removeCardFromPlayed(std::int32_t rank, std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    if (rank <= 0 || !inSuitRange(suit)) return;
    for (int slot = 1; slot <= 13; ++slot) {
        TheDeckRec& card = g.suitCardsOut[suit][slot];
        if (card.rank == rank && card.suit == suit) {
            card.rank = 0;
            card.suit = 0;
        }
    }
    if (inSuitRange(g.curSuit)) sortPlayedCardsOfSuit();
}

void addHonourPointsPlayed() {
    AGlobal& g = sharedGlobal();
    if (!cursorOnHandSlot()) return;
    // The card from the penalty pile is not in the hand at the cursor.
    const Rank rank = g.playingPenaltyCard ? g.penaltyCard.rank
                                           : g.handCards[g.curSeat][g.curSuit][g.curCardIndex].rank;
    const std::int32_t points = rank >= kJack ? rank - kJack + 1 : 0;
    const int index = seatIndexNSEW(g.curSeat);
    g.honourPointsPlayed[index] += points;
    g.lastCardPoints[index] = points;
}

std::int32_t honourPointsPlayedBy(char seatLetter) {
    switch (seatLetter) {
        case 'N':
            return honourPointsOfSeat(kNorth);
        case 'S':
            return honourPointsOfSeat(kSouth);
        case 'E':
            return honourPointsOfSeat(kEast);
        default:
            return honourPointsOfSeat(kWest);
    }
}

std::int32_t honourPointsPlayedByPartner() {
    const Seat seat = sharedGlobal().curSeat;
    return inSeatRange(seat) ? honourPointsOfSeat(partnerOf(seat)) : 0;
}

std::int32_t honourPointsPlayedByLho() {
    const Seat seat = sharedGlobal().curSeat;
    return inSeatRange(seat) ? honourPointsOfSeat(lhoOf(seat)) : 0;
}

std::int32_t honourPointsPlayedByOpponents() {
    const Seat seat = sharedGlobal().curSeat;
    if (!inSeatRange(seat)) return 0;
    return honourPointsOfSeat(lhoOf(seat)) + honourPointsOfSeat(rhoOf(seat));
}

void countTrumpPlayedBySide() {
    AGlobal& g = sharedGlobal();
    if (isNorthSouth(g.bidderSeat)) {
        g.nsTrumpsPlayed += 1;
    } else if (isEastWest(g.bidderSeat)) {
        g.ewTrumpsPlayed += 1;
    }
}

std::int32_t completedTrickCount() {
    return sharedGlobal().tricksPlayed;
}

Suit suitLed() {
    const AGlobal& g = sharedGlobal();
    return g.currentTrick[1].rank != kNoCard ? g.currentTrick[1].suit : kNoSuit;
}

std::int32_t currentSideLastSuit() {
    const AGlobal& g = sharedGlobal();
    if (isNorthSouth(g.curSeat)) return g.sideValue[sideValueIndex(kEast)];
    if (isEastWest(g.curSeat)) return g.sideValue[sideValueIndex(kNorth)];
    return 0;
}

void clearPlayedCard() {
    TheDeckRec& card = sharedGlobal().trickWinningCard;
    card.rank = 0;
    card.suit = 0;
    card.seat = 0;
}
