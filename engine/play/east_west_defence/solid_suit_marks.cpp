#include "engine/play/east_west_defence/solid_suit_marks.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/suit_plans.h"

void markSolidSuits() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return;
    const Suit savedSuit = g.curSuit;
    const bool notrumpDefender = !g.trumpContract && isDefenderActing();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        const auto& cards = g.handCards[seat][suit];
        const Rank x1 = cards[1].rank;
        const Rank x2 = cards[2].rank;
        const Rank x3 = cards[3].rank;
        const Rank x4 = cards[4].rank;
        const Rank x5 = cards[5].rank;
        const auto& played = g.suitCardsOut[suit];
        const Rank p1 = played[1].rank;
        const Rank p2 = played[2].rank;
        const Rank p3 = played[3].rank;
        // The ace counts as gone only once its trick is over: not while a card of the suit,
        // or the ace itself, is winning the trick in progress.
        const bool trickStillOpen =
            g.trickWinningCard.suit == suit || g.trickWinningCard.rank == kAce;

        // 1. A-K-Q.
        if (x1 == kAce && x2 == kKing && x3 == kQueen) planSuitForSide(suit);
        // 2. K-Q-J with the ace gone in an earlier trick.
        if (!trickStillOpen && p1 == kAce && x1 == kKing && x2 == kQueen && x3 == kJack) {
            planSuitForSide(suit);
        }
        // 3. A-Q-J with the king played.
        if (x1 == kAce && p1 == kKing && x2 == kQueen && x3 == kJack) planSuitForSide(suit);
        // 4. A-K-J with the queen played.
        if (x1 == kAce && x2 == kKing && p1 == kQueen && x3 == kJack) planSuitForSide(suit);
        // 5. Q-J with the ace and king played.
        if (p1 == kAce && p2 == kKing && x1 == kQueen && x2 == kJack) planSuitForSide(suit);
        // 6. The jack with the ace, king and queen played.
        if (p1 == kAce && p2 == kKing && p3 == kQueen && x1 == kJack) planSuitForSide(suit);
        // 7. K-Q-J or A-Q-J with a fourth card.
        if ((x1 == kKing || x1 == kAce) && x2 == kQueen && x3 == kJack && x4 != kNoCard) {
            planSuitForSide(suit);
        }
        // 8. A defender at notrump runs a five-card suit headed by two honours.
        if (notrumpDefender && x1 >= kJack && x2 >= kJack && x5 != kNoCard) {
            planSuitForSide(suit);
        }
    }
    g.curSuit = savedSuit;
}
