/*
 * Judges the card winning the trick from shared state: which side played it, and whether that side
 * controls its suit. The control test points the shared cursor at the winner, because the holding
 * helpers take no seat or suit.
 */
#include "engine/play/east_west_defence/winning_side.h"

#include <cstdlib>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/master_cards.h"

bool declaringSideWinningTrick() {
    const Seat winner = sharedGlobal().trickWinningCard.seat;
    if (!inSeatRange(winner)) return false;
    const Seat dummy = dummySeat();
    return winner == dummy || winner == partnerOf(dummy);
}

bool trickWinnerSideHoldsMaster() {
    AGlobal& g = sharedGlobal();
    const TheDeckRec card = g.trickWinningCard;
    // Both values index handCards below, so they are checked before the cursor moves.
    if (!inSeatRange(card.seat) || !inSuitRange(card.suit)) return false;
    const Seat savedSeat = g.curSeat;
    const Suit savedSuit = g.curSuit;
    const std::int32_t savedIndex = g.curCardIndex;
    g.curSeat = card.seat;
    g.curSuit = card.suit;
    g.curCardIndex = 1;
    bool answer = holdsMasterCard();
    if (!answer && ourSideHoldsTopCards(false)) {
        const Rank own = g.handCards[card.seat][card.suit][1].rank;
        const Rank partners = g.handCards[partnerOf(card.seat)][card.suit][1].rank;
        // Either hand may be higher: king opposite queen differs by 1, ace opposite queen by 2.
        answer = std::abs(own - partners) == 1;
    }
    g.curSeat = savedSeat;
    g.curSuit = savedSuit;
    g.curCardIndex = savedIndex;
    return answer;
}
