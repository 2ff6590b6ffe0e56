#include "engine/game/card_to_trick.h"

#include <cstdint>

#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/game/play_sequencer.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/support/card_inferences.h"
#include "engine/play/support/plan_memos.h"

void playCardToTrick() {
    AGlobal& g = sharedGlobal();
    // A card can be committed only from a seat's hand slot to a place in the trick.
    if (!cursorOnHandSlot() || !positionInTrick(g.trickPosition)) return;

    g.seatCardsPlayed[seatIndexNSEW(g.curSeat)] += 1;
    const bool defenderWasActing = isDefenderActing();
    const std::int32_t completedBefore = g.tricksPlayed;

    // The card: the one in the penalty pile when the table plays it from there.
    const TheDeckRec& source =
        g.playingPenaltyCard ? g.penaltyCard : g.handCards[g.curSeat][g.curSuit][g.curCardIndex];
    TheDeckRec& placed = g.currentTrick[g.trickPosition];
    placed.rank = source.rank;
    placed.suit = source.suit;
    placed.seat = g.curSeat;

    recordCardInferences();

    if (g.currentTrick[4].rank == 0) return;

    // The trick is complete: file it, find its winner, and count it.
    const std::int32_t trick = completedBefore + 1;
    if (trick > 13) {
        g.logicErrorFlag = 1;
        return;
    }
    for (int k = 1; k <= 4; ++k) {
        g.trickHistory[trick][k] = g.currentTrick[k];
        g.lastTrick[k] = g.currentTrick[k];
    }
    // Once the first trick is complete the opening lead stands: a lead can no longer be typed.
    if (trick == 1) setMenuItemEnabled(menu_title::kForceLeadCard, false);
    updateTrickWinner();
    g.trickWinners[trick] = g.trickWinningCard.seat;
    currentCardBecomesBest();

    const std::int32_t savedSuit = g.curSuit;
    recordTrickEndPlan();
    g.curSuit = savedSuit;

    // The user may ask for a hint once a trick goes to the user's own side and the user is
    // not merely defending alongside the computer's North.
    const Seat winner = g.trickWinningCard.seat;
    if (winner == kSouth || (winner == kNorth && !defenderWasActing)) {
        g.menuEnabled["Hint"] = true;
    }
    g.tricksPlayed += 1;
}
