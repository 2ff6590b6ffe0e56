#include "engine/play/notrump/lookahead.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/tentative_plays.h"

TheDeckRec findOpponentCardAboveTop() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Suit suit = g.curSuit;
    if (!inSeatRange(seat) || !inSuitRange(suit)) return TheDeckRec{};
    const Rank own = heldRank(seat, suit, 1);
    // Only the first opponent whose card is higher is taken.
    const bool northSouth = isNorthSouth(seat);
    for (Seat opponent : {northSouth ? kEast : kNorth, northSouth ? kWest : kSouth}) {
        TheDeckRec& card = g.handCards[opponent][suit][1];
        if (card.rank > own) {
            card.seat = opponent;
            return card;
        }
    }
    return TheDeckRec{};
}

bool lookaheadAfterCashing(bool useChosen) {
    AGlobal& g = sharedGlobal();
    // 1. The seat and the suit asked about, the chosen suit with useChosen.
    const Seat seat = g.curSeat;
    const Suit entrySuit = g.curSuit;
    if (useChosen) g.curSuit = g.chosenSuit;
    if (!inSeatRange(seat) || !inSuitRange(g.curSuit)) return false;

    // 2. and 3. The seat's top card and the first opponent's card above it.
    const TheDeckRec opponentCard = findOpponentCardAboveTop();
    // 4. No card above, or nothing to cash: no.
    if (opponentCard.rank == kNoCard || heldRank(seat, g.curSuit, 1) == kNoCard) return false;

    // 5. An empty stack of trial plays.
    g.tentativeCards.clear();
    // 6. The seat's top card played.
    moveTopCardToTentativePlays();
    // 7. The opponent's card over it played.
    g.curSeat = opponentCard.seat;
    moveTopCardToTentativePlays();
    g.curSeat = seat;
    // 8. The seat's next card is then the master.
    const bool master = holdsMasterCard();
    // 9. The trial plays taken back.
    undoTentativePlays();

    // 10. The seat and the suit put back.
    if (useChosen) g.curSuit = entrySuit;
    g.curSeat = seat;
    // 11. The answer.
    return master;
}
