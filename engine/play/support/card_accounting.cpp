/*
 * Looks up and counts ranks in three lists for a suit: curSeat's cards, its partner's and the
 * cards already played. Each list runs from the highest card down, so a search needs to go only as
 * deep as the rank it seeks can lie, and slot 1 gives the top card. The questions share the cursor
 * in the global record and only read it, so the caller sets curSeat and curSuit first. A seat or
 * suit out of range is turned away before it can index a table.
 */
#include "engine/play/support/card_accounting.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"

namespace {

// Six slots deep only: with A K Q J 10 9 8 in one hand the eight lies in slot 7 and is not found.
bool amongFirstSix(const Table1<TheDeckRec, 13>& cards, std::int32_t rank) {
    for (int slot = 1; slot <= 6; ++slot) {
        if (cards[slot].rank == rank) return true;
    }
    return false;
}

// Cards of at least `floor` among the first `depth` cards of a list.
int countAtLeast(const Table1<TheDeckRec, 13>& cards, int depth, Rank floor) {
    int count = 0;
    for (int slot = 1; slot <= depth; ++slot) {
        if (cards[slot].rank >= floor) ++count;
    }
    return count;
}

// The rank of a seat's top trump; 0 in notrump or without trumps.
Rank topTrumpOf(Seat seat) {
    return heldRank(seat, sharedGlobal().trumpSuit, 1);
}

// The seat holds cards of the suit.
bool holdsSuit(Seat seat, Suit suit) {
    return heldRank(seat, suit, 1) != kNoCard;
}

}  // namespace

bool isRankAccountedFor(std::int32_t rank) {
    return isRankAccountedForIn(sharedGlobal().curSuit, rank);
}

// The three lists are tried in turn and one hit is enough. The range test comes first because seat
// and suit index the tables directly.
bool isRankAccountedForIn(std::int32_t suit, std::int32_t rank) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(suit)) return false;
    const Seat partner = partnerOf(g.curSeat);
    return amongFirstSix(g.handCards[g.curSeat][suit], rank) ||
           amongFirstSix(g.handCards[partner][suit], rank) ||
           amongFirstSix(g.suitCardsOut[suit], rank);
}

bool isRankAccountedForInChosen(std::int32_t rank) {
    return isRankAccountedForIn(sharedGlobal().chosenSuit, rank);
}

// kNoCard is refused at the start, since an empty slot would otherwise match it. The whole list is
// searched, and the first match settles the answer because a suit has one card of each rank.
bool rankPlayedBySeat(std::int32_t rank, std::int32_t seat) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit) || rank == kNoCard) return false;
    for (int slot = 1; slot <= 13; ++slot) {
        const TheDeckRec& card = g.suitCardsOut[g.curSuit][slot];
        if (card.rank == rank) return card.seat == seat;
    }
    return false;
}

// Five ranks are ten or higher, so a count of four leaves exactly one of them outside the three
// lists. For example, one played, two with the seat and one with partner make 4; all five
// accounted for answers false.
bool fourHighCardsAccounted(std::int32_t suit) {
    const AGlobal& g = sharedGlobal();
    const Suit counted = suit < 1 ? g.curSuit : suit;
    if (!inSeatRange(g.curSeat) || !inSuitRange(counted)) return false;
    const int count = countAtLeast(g.suitCardsOut[counted], 5, kTen) +
                      countAtLeast(g.handCards[g.curSeat][counted], 5, kTen) +
                      countAtLeast(g.handCards[partnerOf(g.curSeat)][counted], 5, kTen);
    return count == 4;
}

// Only ace, king, queen and jack pass the floor, so four of them means the side holds them all.
// Four slots are deep enough because nothing ranks above them.
bool fourTopCardsBetweenUs() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return false;
    const int count = countAtLeast(g.handCards[g.curSeat][g.curSuit], 4, kJack) +
                      countAtLeast(g.handCards[partnerOf(g.curSeat)][g.curSuit], 4, kJack);
    return count == 4;
}

std::int32_t countHighTrumpsWithPartner() {
    const AGlobal& g = sharedGlobal();
    // An answer of 0 can mean no valid trump suit as well as no high trumps.
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.trumpSuit)) return 0;
    return countAtLeast(g.handCards[g.curSeat][g.trumpSuit], 5, kTen) +
           countAtLeast(g.handCards[partnerOf(g.curSeat)][g.trumpSuit], 5, kTen);
}

// The two counts are not interchangeable: seat K 10 4 facing Q 5 fits, with tops one apart and
// counts of two and one, while seat Q 5 facing K 10 4 does not. A void on either side fails.
bool touchingTopsOneAndTwoHonours() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return false;
    const Seat partner = partnerOf(g.curSeat);
    const Rank s1 = heldRank(g.curSeat, g.curSuit, 1);
    const Rank p1 = heldRank(partner, g.curSuit, 1);
    const bool touching = s1 != kNoCard && p1 != kNoCard && (s1 == p1 + 1 || p1 == s1 + 1);
    return touching && countAtLeast(g.handCards[partner][g.curSuit], 5, kTen) == 1 &&
           countAtLeast(g.handCards[g.curSeat][g.curSuit], 5, kTen) == 2;
}

bool opponentsHoldTopTrumps() {
    const AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!inSeatRange(g.curSeat) || !inSuitRange(trumps)) return false;
    const Seat partner = partnerOf(g.curSeat);
    // The ace is the top card of whichever list holds it.
    if (heldRank(g.curSeat, trumps, 1) == kAce || heldRank(partner, trumps, 1) == kAce ||
        playedRank(trumps, 1) == kAce) {
        return false;
    }
    // Only the ace ranks above the king, so the king can lie no deeper than slot 2.
    for (int slot = 1; slot <= 2; ++slot) {
        if (heldRank(g.curSeat, trumps, slot) == kKing ||
            heldRank(partner, trumps, slot) == kKing || playedRank(trumps, slot) == kKing) {
            return false;
        }
    }
    return true;
}

// Both comparisons are strict, so a seat without trumps, whose top is 0, never passes, even
// against two opponents who are void as well.
bool topTrumpBeatsOpponents(bool usePartner) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat seat = usePartner ? partnerOf(g.curSeat) : g.curSeat;
    const Rank top = topTrumpOf(seat);
    return top > topTrumpOf(lhoOf(seat)) && top > topTrumpOf(rhoOf(seat));
}

bool holdsOnlyTrumps(bool usePartner) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.trumpSuit)) return false;
    const Seat seat = usePartner ? partnerOf(g.curSeat) : g.curSeat;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != g.trumpSuit && holdsSuit(seat, suit)) return false;
    }
    // Without this last test a hand with no cards at all would pass.
    return holdsSuit(seat, g.trumpSuit);
}
