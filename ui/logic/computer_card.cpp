#include "ui/logic/computer_card.h"

#include <string>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/trick.h"
#include "engine/game/card_to_trick.h"
#include "engine/game/play_sequencer.h"
#include "engine/game/start_of_play.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/opening_lead/opening_lead_driver.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"

namespace ui_logic {

namespace {

bool forcedLeadTyped() {
    const std::string& text = sharedGlobal().forcedLeadCard;
    return !(text.empty() || text == " ");
}

bool cursorOnHeldCard(int seat) {
    const AGlobal& g = sharedGlobal();
    return g.curSeat == seat && heldRank(seat, g.curSuit, g.curCardIndex) != kNoCard;
}

// The opening lead rules chose the lead: the lead record, cleared before they ran, names the
// card at the cursor in the leader's hand. Whether the cursor moved says nothing: the rules may
// choose the very card the cursor was left on.
bool leadChosenByRules(int leader) {
    const AGlobal& g = sharedGlobal();
    if (!cursorOnHeldCard(leader)) return false;
    const TheDeckRec& card = g.handCards[leader][g.curSuit][g.curCardIndex];
    return g.ledCardRank == card.rank && g.ledCardSuit == card.suit;
}

// The lead record of the deal before must not pass for this one's.
void clearLeadRecord() {
    AGlobal& g = sharedGlobal();
    g.ledCardRank = 0;
    g.ledCardSuit = 0;
    g.leaderLetter = ' ';
}

}  // namespace

int completedTricks() {
    const AGlobal& g = sharedGlobal();
    int k = 0;
    while (k < 13 && g.trickHistory[k + 1][1].rank != 0) ++k;
    return k;
}

int cardsInCurrentTrick() {
    const AGlobal& g = sharedGlobal();
    int k = 0;
    while (k < 4 && g.currentTrick[k + 1].rank != 0) ++k;
    return k;
}

bool userPlaysSeat(int seat) {
    return seat == kSouth || (seat == kNorth && isNorthSouth(sharedGlobal().contractDeclarer));
}

int seatToPlayByLaws() {
    const AGlobal& g = sharedGlobal();
    const int leader = completedTricks() == 0 ? lhoOf(g.contractDeclarer) : g.lastTrickWinner.seat;
    if (!inSeatRange(leader)) return kNoSeat;
    return (leader - 1 + cardsInCurrentTrick()) % 4 + 1;
}

bool holdsSuit(int seat, int suit) {
    return heldRank(seat, suit, 1) != kNoCard;
}

int suitLed() {
    const AGlobal& g = sharedGlobal();
    return g.currentTrick[1].rank != 0 ? g.currentTrick[1].suit : kNoSuit;
}

ComputerMove chooseComputerCard() {
    AGlobal& g = sharedGlobal();
    ComputerMove move;

    if (completedTricks() >= 1) {
        // A later trick: the play-turn sequencer makes the seat to play the acting seat and has
        // its card chosen. The last trick plays itself.
        sequencePlayTurn();
        move.seatSequenced = g.curSeat;
    } else if (g.currentTrick[1].rank != 0) {
        // The rest of the first trick: the start of play prepares each card.
        startPlayPhase();
        move.seatSequenced = g.curSeat;
        const bool usersCard = (g.bidderSeat == kNorth && g.contractDeclarer == kSouth) ||
                               (g.bidderSeat == kSouth && g.contractDeclarer == kWest);
        if (!g.hintRequested && usersCard) {
            move.choice = ComputerChoice::UsersCard;
            return move;
        }
        chooseActingSeatCard();
    } else {
        // The opening lead.
        move.seatSequenced = g.curSeat;
        g.trickPosition = 1;
        g.bidderSeat = g.curSeat;
        const int leader = g.curSeat;
        const bool forced = forcedLeadTyped();
        clearLeadRecord();
        playOpeningLead();
        if (forced) {
            if (!cursorOnHeldCard(leader)) {
                g.forcedLeadCard.assign(1, ' ');
                move.choice = ComputerChoice::ForcedLeadNotHeld;
                return move;
            }
            move.leadByRules = true;
        } else if (leadChosenByRules(leader)) {
            move.leadByRules = true;
        } else {
            // The lead rules left the lead open: the general chooser leads for the seat.
            g.curSeat = leader;
            chooseActingSeatCard();
        }
        g.nextSeatUi = g.curSeat;
    }
    if (!cursorOnHeldCard(g.curSeat)) return move;
    move.choice = ComputerChoice::CardAtCursor;
    return move;
}

TheDeckRec commitComputerCard() {
    AGlobal& g = sharedGlobal();
    TheDeckRec card{};
    if (inSeatRange(g.curSeat) && inSuitRange(g.curSuit) && g.curCardIndex >= 1 &&
        g.curCardIndex <= 13) {
        card = g.handCards[g.curSeat][g.curSuit][g.curCardIndex];
        card.seat = g.curSeat;
    }
    playCardToTrick();
    // The card winning the trick is worked out anew from the cards on the table, as for the
    // user's card: a rule may have recorded its own card as winning when it does not beat the
    // cards before it, and the seats still to play read the winner.
    if (g.trickPosition <= 3 || g.tricksPlayed == 12) updateTrickWinner();
    if (!cardHeldOrPlayed(false, 2, card.rank)) {
        recordPlayedCard();
        correctRevokeIfNeeded();
    }
    removeCardFromHand();
    if (g.currentTrick[4].rank != 0) clearCurrentTrick();
    if (completedTricks() == 0) refreshDummySuitCounts();
    g.trickPosition += 1;
    return card;
}

}  // namespace ui_logic
