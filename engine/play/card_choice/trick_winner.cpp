#include "engine/play/card_choice/trick_winner.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/play_cursor.h"

namespace {

// The card under consideration: the one already entered at trickPosition, or else the card
// at the cursor (still in the hand). Rank 0 when there is none.
TheDeckRec cardUnderConsideration(bool& entered) {
    const AGlobal& g = sharedGlobal();
    const TheDeckRec& inTrick = g.currentTrick[g.trickPosition];
    entered = inTrick.rank != 0;
    if (entered) return inTrick;
    TheDeckRec card = g.handCards[g.curSeat][g.curSuit][g.curCardIndex];
    card.seat = g.curSeat;
    return card;
}

// Whether the challenger beats the card winning so far: a trump beats any card of another
// suit; otherwise only a higher card of the winner's suit wins.
bool beats(const TheDeckRec& challenger, const TheDeckRec& best, Suit trumps) {
    if (challenger.rank == 0) return false;
    if (best.rank == 0) return true;
    if (challenger.suit == best.suit) return challenger.rank > best.rank;
    return trumps != kNoSuit && challenger.suit == trumps;
}

}  // namespace

void updateTrickWinner() {
    AGlobal& g = sharedGlobal();
    const int position = g.trickPosition;
    const bool cursorValid = inSeatRange(g.curSeat) && inSuitRange(g.curSuit) &&
                             g.curCardIndex >= 1 && g.curCardIndex <= 13 && position >= 1 &&
                             position <= 4;
    // 1. A cursor outside the hand leaves the record as it is.
    if (!cursorValid) return;

    // 2. The candidates: the cards already in the trick and the cursor card, counted once.
    bool entered = false;
    const TheDeckRec card = cardUnderConsideration(entered);

    // 3. Walk the trick in play order: the first card sets the suit led, and each later card
    // takes the trick when it is a higher card of that suit or the first or a higher trump.
    TheDeckRec best = winningCardBefore(position);
    bool bestIsCursorCard = false;
    if (beats(card, best, g.trumpSuit)) {
        best = card;
        bestIsCursorCard = !entered;
    }

    // 4. The winner is written: a card in the trick whole, the cursor card through the card to
    // play.
    if (best.rank != 0) {
        if (bestIsCursorCard) {
            recordCardToPlay();
        } else {
            g.trickWinningCard = best;
        }
    }

    // 5. In a trump contract a seat that does not follow suit is marked void in the suit led.
    const Suit suitLed = position == 1 ? kNoSuit : g.currentTrick[1].suit;
    if (position > 1 && g.trumpContract && suitLed != kNoSuit && card.rank != 0 &&
        card.suit != suitLed) {
        markSeatVoidInSuitLed();
    }
}

TheDeckRec winningCardBefore(int position) {
    const AGlobal& g = sharedGlobal();
    TheDeckRec best{};
    if (position < 1 || position > 4) return best;
    for (int k = 1; k < position; ++k) {
        const TheDeckRec& played = g.currentTrick[k];
        if (beats(played, best, g.trumpSuit)) best = played;
    }
    return best;
}

void markSeatVoidInSuitLed() {
    AGlobal& g = sharedGlobal();
    const int row = seatIndexESWN(g.curSeat);
    const Suit suitLed = g.currentTrick[1].suit;
    if (row == 0 || !inSuitRange(suitLed)) return;
    g.seatShownOut[row][suitLed] = 1;
}
