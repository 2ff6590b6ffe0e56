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
    const Seat seat = g.curSeat;
    const Suit entrySuit = g.curSuit;
    if (useChosen) g.curSuit = g.chosenSuit;
    if (!inSeatRange(seat) || !inSuitRange(g.curSuit)) return false;

    const TheDeckRec opponentCard = findOpponentCardAboveTop();
    if (opponentCard.rank == kNoCard || heldRank(seat, g.curSuit, 1) == kNoCard) return false;

    g.tentativeCards.clear();
    moveTopCardToTentativePlays();
    g.curSeat = opponentCard.seat;
    moveTopCardToTentativePlays();
    g.curSeat = seat;
    const bool master = holdsMasterCard();
    undoTentativePlays();

    if (useChosen) g.curSuit = entrySuit;
    g.curSeat = seat;
    return master;
}
