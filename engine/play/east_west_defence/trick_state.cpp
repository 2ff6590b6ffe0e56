#include "engine/play/east_west_defence/trick_state.h"

#include "engine/core/global.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/holding_reads.h"

namespace {

bool amongFirstSix(const Table1<TheDeckRec, 13>& cards, Rank rank) {
    for (int slot = 1; slot <= 6; ++slot) {
        if (cards[slot].rank == rank) return true;
    }
    return false;
}

}  // namespace

bool trickWinnerOnDeclaringSide() {
    const Seat winner = sharedGlobal().trickWinningCard.seat;
    const char dummy = sharedGlobal().dummyLetter;
    if (isEastWestLetter(dummy)) return isEastWest(winner);
    if (isNorthSouthLetter(dummy)) return isNorthSouth(winner);
    return false;
}

bool isRankAccountedForWinner(std::int32_t rank, std::int32_t seat) {
    const AGlobal& g = sharedGlobal();
    const Seat winner = g.trickWinningCard.seat;
    const Suit suit = g.trickWinningCard.suit;
    if (!inSuitRange(suit)) return false;
    if (inSeatRange(winner) && amongFirstSix(g.handCards[winner][suit], rank)) return true;
    if (inSeatRange(seat) && amongFirstSix(g.handCards[seat][suit], rank)) return true;
    return amongFirstSix(g.suitCardsOut[suit], rank);
}

bool winningCardIsMaster() {
    const TheDeckRec& card = sharedGlobal().trickWinningCard;
    if (card.rank > kAce || !inSeatRange(card.seat)) return false;
    const Seat partner = partnerOf(card.seat);
    // The walk stops at the first rank that is not placed; the answer is whether the ace was.
    // A card missing between the ace and the winner leaves the answer true: the per-card
    // inference reads it as it stands, and higherCardOutstandingThanWinner asks for every rank.
    return isRankAccountedForWinner(kAce, partner);
}

bool higherCardOutstandingThanWinner() {
    AGlobal& g = sharedGlobal();
    const TheDeckRec card = g.trickWinningCard;
    if (!inSeatRange(card.seat) || !inSuitRange(card.suit)) return false;
    const Seat savedSeat = g.curSeat;
    const Suit savedSuit = g.curSuit;
    g.curSeat = card.seat;
    g.curSuit = card.suit;
    bool outstanding = false;
    for (Rank rank = kAce; rank >= card.rank && rank >= 1; --rank) {
        if (!isRankAccountedFor(rank)) {
            outstanding = true;
            break;
        }
    }
    g.curSeat = savedSeat;
    g.curSuit = savedSuit;
    return outstanding;
}

std::int32_t countSeatCardsInCurrentSuit() {
    return seatLength();
}

std::int32_t leaderSideLengthInCurrentSuit() {
    AGlobal& g = sharedGlobal();
    const Seat leader = g.currentTrick[1].seat;
    if (!inSeatRange(leader)) return 0;
    const Seat saved = g.curSeat;
    const bool sideHasDummy = isEastWest(leader) ? isEastWestLetter(g.dummyLetter)
                                                 : isNorthSouthLetter(g.dummyLetter);
    std::int32_t length = 0;
    if (sideHasDummy) {
        g.curSeat = isEastWest(leader) ? kEast : kNorth;
        length = sideLengthInCurrentSuit();
    } else {
        g.curSeat = leader;
        length = countSeatCardsInCurrentSuit();
    }
    g.curSeat = saved;
    return length;
}

bool ledSuitHeldOnlyByWinningSide() {
    AGlobal& g = sharedGlobal();
    // 1. Who acts, who wins, and the suit led.
    const bool defender = isDefenderActing();
    const Seat partner = partnerSeat();
    const bool declaringSideWins = trickWinnerOnDeclaringSide();
    g.curSuit = g.currentTrick[1].suit;
    const TheDeckRec& w = g.trickWinningCard;
    const bool ourSideWins = w.seat == g.curSeat || w.seat == partner;
    // 2. A defender wins for the acting defender: the rest of the suit is in the acting hand.
    if (!declaringSideWins && defender && ourSideWins &&
        playedCountInSuit(false) + heldCountOfCurrentSuit() == 13) {
        return true;
    }
    // 3. The declaring side wins for declarer or dummy: the rest is in the two hands.
    if (declaringSideWins && !defender && ourSideWins &&
        playedCountInSuit(false) + sideLengthInCurrentSuit() == 13) {
        return true;
    }
    // 4. The leader's side wins: the rest is with that side.
    if (w.rank == g.currentTrick[1].rank || w.rank == g.currentTrick[3].rank) {
        return leaderSideLengthInCurrentSuit() + playedCountInSuit(false) == 13;
    }
    return false;
}
