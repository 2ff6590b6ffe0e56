/*
 * Answers yes-or-no questions about the trick in progress by comparing the winning card with
 * dummy's, our own and the played cards. Everything passes through the shared AGlobal, so curSuit
 * must be set before the rank comparisons. The search for a beating card also leaves its seat and
 * slot there for the caller.
 */
#include "engine/play/defender_third_hand/third_hand_holdings.h"

#include <algorithm>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"

// Fails once the ace has been played, since the ace is then the highest.
bool kingPlayedJackWinning() {
    const AGlobal& g = sharedGlobal();
    return highestPlayed(g.curSuit) == kKing && g.trickWinningCard.rank == kJack;
}

bool dummyCannotBeatWinner() {
    const AGlobal& g = sharedGlobal();
    return dummyRankIn(g.curSuit, 1) < g.trickWinningCard.rank;
}

// A void dummy skips the rank comparison because it might ruff.
bool partnerCardHoldsOverDummy() {
    const AGlobal& g = sharedGlobal();
    if (g.trickWinningCard.seat != partnerSeat()) return false;
    const Rank dummyTop = dummyRankIn(g.curSuit, 1);
    if (dummyTop != kNoCard && dummyTop < g.trickWinningCard.rank) return true;
    if (g.trumpContract) return trumpsAccountedFor();
    return dummyTop == kNoCard;
}

bool holdsTopTwoOfWinnerSuit() {
    if (!inSuitRange(sharedGlobal().trickWinningCard.suit) || !holdsMasterCard()) return false;
    return secondCardNextBelowPlayedRun();
}

bool lowestBeatingCardOfActingSeat() {
    AGlobal& g = sharedGlobal();
    const Seat acting = seatNumber(g.actingLetter);
    if (!inSeatRange(acting)) return false;
    g.curSeat = acting;
    // With no card on the trick there is nothing to beat.
    const Rank w = g.trickWinningCard.rank;
    // With the ten winning and dummy's queen on top, only the king or ace will do. Slots run from
    // high card to low, so counting down finds the cheapest first.
    const Rank bar = std::max(w, dummyRankIn(g.curSuit, 1));
    for (int slot = 13; slot >= 1; --slot) {
        g.curCardIndex = slot;
        if (w != kNoCard && seatRank(slot) > bar) {
            g.chosenCardIndex = slot;
            return true;
        }
    }
    // chosenCardIndex keeps its earlier value here, so test the result before using it.
    return false;
}

bool dummyShownOutOfSuitLed() {
    const AGlobal& g = sharedGlobal();
    const int row = seatIndexESWN(dummySeat());
    const Suit led = g.currentTrick[1].suit;
    return row != 0 && inSuitRange(led) && g.seatShownOut[row][led] != 0;
}
