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
#include "engine/play/support/top_honour_pickers.h"

namespace {

bool dealtKingWithAnother(Suit suit) {
    if (workHandLength(suit) < 2) return false;
    for (int slot = 1; slot <= 2; ++slot) {
        if (workHandRank(suit, slot) == kKing) return true;
    }
    return false;
}

}  // namespace

bool dummyKingOrRuffThreat() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    const Seat dummy = dummySeat();
    const int length = holdingLength(dummy, suit);
    if (dummyRankIn(suit, 1) == kKing && length >= 2) return true;
    if (!g.trumpContract || length != 1) return false;
    const int dummyTrumps = holdingLength(dummy, g.trumpSuit);
    // A singleton that dummy can ruff after: partner's ace may not cash twice.
    if (dummyTrumps >= 5 && !dealtKingWithAnother(suit)) return true;
    if (dummyTrumps < 3 || !pickSuitHeadedByAceKing()) return false;
    const Suit aceKing = g.chosenSuit;
    return aceKing != g.trumpSuit && holdingLength(dummy, aceKing) >= 2;
}

bool kingPlayedJackWinning() {
    const AGlobal& g = sharedGlobal();
    return highestPlayed(g.curSuit) == kKing && g.trickWinningCard.rank == kJack;
}

bool dummyCannotBeatWinner() {
    const AGlobal& g = sharedGlobal();
    return dummyRankIn(g.curSuit, 1) < g.trickWinningCard.rank;
}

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
    const Rank bar = std::max(w, dummyRankIn(g.curSuit, 1));
    for (int slot = 13; slot >= 1; --slot) {
        g.curCardIndex = slot;
        if (w != kNoCard && seatRank(slot) > bar) {
            g.chosenCardIndex = slot;
            return true;
        }
    }
    return false;
}

bool dummyShownOutOfSuitLed() {
    const AGlobal& g = sharedGlobal();
    const int row = seatIndexESWN(dummySeat());
    const Suit led = g.currentTrick[1].suit;
    return row != 0 && inSuitRange(led) && g.seatShownOut[row][led] != 0;
}
