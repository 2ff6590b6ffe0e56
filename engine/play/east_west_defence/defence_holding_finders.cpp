/*
 * Compares a defender's cards with the trick and with dummy's holding, working from curSeat and
 * curSuit. Two of the tests only read the shared state, while the king search also leaves its suit
 * in chosenSuit.
 */
#include "engine/play/east_west_defence/defence_holding_finders.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/support/holding_reads.h"

namespace {

bool kingOrAce(Rank rank) {
    return rank == kKing || rank == kAce;
}

}  // namespace

bool partnerLedTopHonourIHoldNone() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    // The suit of the opening lead must also be the suit led to the current trick, so a later
    // trick in another suit gives false.
    return g.leaderLetter == seatLetter(partnerOf(g.curSeat)) &&
           g.ledCardSuit == g.currentTrick[1].suit && kingOrAce(g.ledCardRank) &&
           kingOrAce(g.lastTrickWinner.rank) && seatRank(1) < kKing;
}

bool suitExhaustedOrQueenLedOverJackTen() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit)) return false;
    // For example, 4 held, 3 in dummy and 6 played make 13, so the two other hands have none left.
    if (heldCountOfCurrentSuit() + dummyHeldCount(true) + playedCountOf(suit) == 13) return true;
    return g.currentTrick[1].rank == kQueen && seatRank(1) == kJack && seatRank(2) == kTen;
}

std::int32_t findSuitKingUnderDummyAce() {
    AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == g.curSuit || isTrumpSuit(suit)) continue;
        // With the king in the seat's hand, dummy's second card can only be the queen or the jack:
        // A-J-5 passes and A-10-5 does not.
        if (heldRank(dummy, suit, 1) == kAce && heldRank(dummy, suit, 2) >= kJack &&
            seatRankIn(suit, 1) == kKing) {
            // The suit to show partner is the defence's answer, as the other finders leave it.
            g.chosenSuit = suit;
            return suit;
        }
    }
    return 0;
}
