/*
 * Judges the trick in progress by setting the cards held and played against the card now winning.
 * The suit examined differs: suitLedAllAccounted and queenWinningAceBehind use the suit led, the
 * other two curSuit. suitLedAllAccounted leaves curSuit on the suit led, which later questions
 * then see, and aceRunReachesWinner also depends on curCardIndex.
 */
#include "engine/play/east_west_defence/trick_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/play_queries.h"

namespace {

// The seat holds the rank among the first twelve cards of the suit.
bool amongFirstTwelve(Seat seat, Suit suit, Rank rank) {
    for (int slot = 1; slot <= 12; ++slot) {
        if (heldRank(seat, suit, slot) == rank) return true;
    }
    return false;
}

}  // namespace

bool suitLedAllAccounted() {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.currentTrick[1].suit;
    if (!inSuitRange(g.curSuit)) return false;
    return sideLengthInCurrentSuit() + playedCountInSuit(false) == 13;
}

bool queenWinningAceBehind() {
    const AGlobal& g = sharedGlobal();
    const Suit led = g.currentTrick[1].suit;
    const TheDeckRec& winning = g.trickWinningCard;
    if (winning.rank != kQueen || !inSeatRange(winning.seat) || !inSeatRange(g.curSeat)) {
        return false;
    }
    if (heldRank(partnerOf(winning.seat), led, 1) != kAce) return false;
    // A king in slot 2 lies under the ace, so this can reject only when curSeat is itself the
    // winning seat and its partner has ace-king.
    if (heldRank(partnerOf(g.curSeat), led, 2) == kKing) return false;
    // While the ace is still held, a king that has been played is the highest card played, so one
    // comparison is enough.
    return highestPlayed(led) != kKing;
}

bool ourSideHoldsAllAboveWinner() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return false;
    Rank reached = g.trickWinningCard.rank;
    // With the ace winning there is nothing above it to hold, and the answer is false.
    if (reached >= kAce) return false;
    const Seat partner = partnerOf(g.curSeat);
    // Climbs one rank at a time while either hand has the next card. Over a winning ten, Q with
    // the seat and A-K-J with partner reach the ace; without the jack the climb stops at once.
    for (int step = 0; step < 12 && reached < kAce; ++step) {
        const Rank next = reached + 1;
        if (!amongFirstTwelve(g.curSeat, g.curSuit, next) &&
            !amongFirstTwelve(partner, g.curSuit, next)) {
            break;
        }
        reached = next;
    }
    return reached == kAce;
}

bool aceRunReachesWinner() {
    const AGlobal& g = sharedGlobal();
    const Rank w = g.trickWinningCard.rank;
    const int limit = g.curCardIndex + 1;
    // 1. The bottom of the seat's touching run from the ace, no deeper than the next slot.
    Rank bottom = 0;
    if (g.curCardIndex >= 1 && heldRank(g.curSeat, g.curSuit, 1) == kAce) {
        int length = 1;
        Rank last = kAce;
        // With curCardIndex 2 and A-K-Q-5 held, the run may go to slot 3 and ends at the queen, so
        // the winner must be the jack. With curCardIndex 1 it ends at the king.
        for (int slot = 2; slot <= limit && slot <= 13; ++slot) {
            const Rank next = heldRank(g.curSeat, g.curSuit, slot);
            if (next == 0 || next != last - 1) break;
            last = next;
            ++length;
        }
        // A lone ace is no run; bottom stays 0 and the highest card played decides instead.
        if (length >= 2) bottom = last;
    }
    // 2. The run, or else the highest card played, is next above the winner.
    if (bottom == 0) return highestPlayed(g.curSuit) == w + 1;
    return bottom == w + 1;
}
