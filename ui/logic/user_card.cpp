#include "ui/logic/user_card.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/deal.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/game/card_to_trick.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_choice/user_card_reading.h"
#include "engine/play/support/play_memory.h"
#include "ui/logic/computer_card.h"

namespace ui_logic {

namespace {

void putCursorOn(int seat, int suit, int slot) {
    AGlobal& g = sharedGlobal();
    g.curSeat = seat;
    g.curSuit = suit;
    g.curCardIndex = slot;
}

// A defender's eight or higher played above a seven or lower of the same suit, early in the
// deal and not as the trick's lead, signals the suit: the seat's suit is noted.
bool signalsSuit(int seat, int slot, const TheDeckRec& card, const TheDeckRec& next) {
    const AGlobal& g = sharedGlobal();
    return isDefenderActing() && g.tricksPlayed <= 5 && g.currentTrick[1].rank != 0 &&
           g.currentTrick[2].rank != 0 && g.actingLetter != g.dummyLetter &&
           !isCurrentSeatDeclarer() && g.lastTrickWinner.seat != seat && slot >= 2 && slot <= 12 &&
           card.rank >= 7 && next.rank <= 6;
}

// The seat's penalty card goes back into its hand: into slot 13 of its suit, then the suit
// sorted again. The cursor is left on the card; answers its slot.
int returnPenaltyCardToHand(int seat) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec card = g.penaltyCard;
    putCursorOn(seat, card.suit, 13);
    g.handCards[seat][card.suit][13] = TheDeckRec{card.rank, card.suit, 0, 0};
    sortHandSuit();
    int slot = 1;
    while (slot < 13 && g.handCards[seat][card.suit][slot].rank != card.rank) ++slot;
    putCursorOn(seat, card.suit, slot);
    return slot;
}

// After a card: a full trick stays in the history only; the next position in the trick.
void advanceTrickPosition() {
    AGlobal& g = sharedGlobal();
    if (g.currentTrick[4].rank != 0) clearCurrentTrick();
    g.trickPosition = g.trickPosition >= 5 ? 1 : g.trickPosition + 1;
}

}  // namespace

bool isUsersOwnHand(int seat) {
    const AGlobal& g = sharedGlobal();
    return seat == kSouth ? g.dummyLetter != 'S' : seat == kNorth && g.dummyLetter == 'S';
}

bool holdsPenaltyCard(int seat) {
    const TheDeckRec& pile = sharedGlobal().penaltyCard;
    return pile.rank > 0 && pile.seat == seat && inSeatRange(seat);
}

bool penaltyCardMustBePlayed(int seat) {
    if (!holdsPenaltyCard(seat)) return false;
    const int led = suitLed();
    return led == kNoSuit || !holdsSuit(seat, led) || led == sharedGlobal().penaltyCard.suit;
}

TheDeckRec commitUserCard(int seat, int suit, int slot) {
    AGlobal& g = sharedGlobal();
    if (heldRank(seat, suit, slot) == kNoCard) return {};
    TheDeckRec card = g.handCards[seat][suit][slot];
    card.seat = seat;
    const TheDeckRec next = slot < 13 ? g.handCards[seat][suit][slot + 1] : TheDeckRec{};
    putCursorOn(seat, suit, slot);
    // What South's card shows is read before the card goes to the trick: the computer's later
    // play rules look for the lead, the signals and the suit South asks for.
    if (seat == kSouth) {
        readUserCardPlay();
        putCursorOn(seat, suit, slot);
    }
    playCardToTrick();
    if (g.trickPosition <= 3) updateTrickWinner();
    if (signalsSuit(seat, slot, card, next)) recordSeatSuit();
    recordPlayedCard();
    correctRevokeIfNeeded();
    removeCardFromHand();
    advanceTrickPosition();
    return card;
}

TheDeckRec revokeIntoPenaltyPile(int seat, int suit, int slot) {
    AGlobal& g = sharedGlobal();
    if (heldRank(seat, suit, slot) == kNoCard) return {};
    const TheDeckRec card = g.handCards[seat][suit][slot];
    g.penaltyCard = TheDeckRec{card.rank, card.suit, completedTrickCount(), seat};
    putCursorOn(seat, suit, slot);
    removeCardFromHand();
    return g.penaltyCard;
}

TheDeckRec commitPenaltyCardFromPile(int seat) {
    AGlobal& g = sharedGlobal();
    if (!holdsPenaltyCard(seat)) return {};
    const TheDeckRec card = g.penaltyCard;
    // 3.6 The cursor names the card played. On the seat's top card of the suit, as the pile's
    // step has it, the trick would take the pile's card while the inferences and the signal
    // notes read the top card under the cursor: South's penalty five of diamonds under West's
    // queen would be noted as the king South still holds. The card goes back into the hand
    // for the commit and leaves it again, as a card played by the program does.
    returnPenaltyCardToHand(seat);
    g.playingPenaltyCard = 1;
    playCardToTrick();
    g.playingPenaltyCard = 0;
    clearPendingCard();
    // The card in the trick is weighed against the others, as any card of the user's is.
    if (g.trickPosition <= 3) updateTrickWinner();
    // The played-cards tables learn of the card wherever it falls in the trick, the fourth
    // place included, so that the memory of the cards played stays whole.
    recordPlayedCard();
    correctRevokeIfNeeded();
    removeCardFromHand();
    advanceTrickPosition();
    return card;
}

TheDeckRec commitPenaltyCardForSeat(int seat) {
    AGlobal& g = sharedGlobal();
    if (!holdsPenaltyCard(seat)) return {};
    // 4.3 The card goes back into the hand at its place in the suit, under the cursor.
    const int slot = returnPenaltyCardToHand(seat);
    const int suit = g.curSuit;
    // 4.4 The penalty pile is empty again.
    clearPendingCard();
    // 4.5 Committed like any card the computer plays, the signal note included.
    TheDeckRec played = g.handCards[seat][suit][slot];
    played.seat = seat;
    const TheDeckRec next = slot < 13 ? g.handCards[seat][suit][slot + 1] : TheDeckRec{};
    playCardToTrick();
    updateTrickWinner();
    if (signalsSuit(seat, slot, played, next)) recordSeatSuit();
    recordPlayedCard();
    correctRevokeIfNeeded();
    removeCardFromHand();
    advanceTrickPosition();
    return played;
}

}  // namespace ui_logic
