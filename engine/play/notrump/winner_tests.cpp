#include "engine/play/notrump/winner_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/deal.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"

bool topCardWinsByPlayedCount() {
    const AGlobal& g = sharedGlobal();
    const Rank top = heldRank(g.curSeat, g.curSuit, 1);
    if (top < kTen || top > kKing) return false;
    int above = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        if (playedRank(g.curSuit, slot) > top) ++above;
    }
    return above == kAce - top - 1;
}

bool simulateTopCardPlay() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Suit suit = g.curSuit;
    // 1. A second card is needed, and an ace winning the trick ends the test.
    const Rank second = heldRank(seat, suit, 2);
    if (second == kNoCard || g.trickWinningCard.rank == kAce) return false;
    // 2. The top card among the played cards for the test; the row is put back exactly after.
    const auto savedRow = g.suitCardsOut[suit];
    const TheDeckRec top = g.handCards[seat][suit][1];
    g.suitCardsOut[suit][13] = top;
    sortPlayedCardsOfSuit();
    // 3. The bottom of the run of played cards from the ace.
    Rank runBottom = playedRank(suit, 1);
    if (runBottom == kAce) {
        int steps = 0;
        int slot = 2;
        while (steps < second - 1 && slot <= 13 && playedRank(suit, slot) != kNoCard &&
               playedRank(suit, slot) + 1 == playedRank(suit, slot - 1)) {
            runBottom = playedRank(suit, slot);
            ++slot;
            ++steps;
        }
    }
    // 4. The top card leaves the played cards again.
    g.suitCardsOut[suit] = savedRow;
    // 5. The second card is next below the run.
    const bool ok = second + 1 == runBottom;
    // 6. Against an opponent's winning card the second card must reach it.
    if (g.trickPosition <= 1 || g.currentTrick[1].rank == kNoCard) return ok;
    if (g.trickWinningCard.seat == partnerOf(seat)) return ok;
    return ok && second >= g.trickWinningCard.rank;
}
