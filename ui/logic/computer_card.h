// The record's part of a move the computer makes at the card table: it works out the card of
// the seat to play (the opening lead rules for the first card, the play-turn sequencer and its
// play trees for the others), leaves it at the cursor (curSeat, curSuit, curCardIndex), and
// commits it to the trick. The play-phase controller and the self-play driver both move
// through these steps, so they play the very same cards.
//
//   switch (ui_logic::chooseComputerCard(pick)) {
//       case ui_logic::ComputerChoice::CardAtCursor:
//           ui_logic::commitComputerCard();   // then the card's flight to the pile
//   ...
#pragma once

#include "engine/core/types.h"

namespace ui_logic {

// ---- The table's questions about the play ----

// k tricks are complete when row k of the trick history holds its first card.
int completedTricks();
// The cards of the trick in progress (0 to 4).
int cardsInCurrentTrick();
// The seats the user plays: South always, and North when North-South declare.
bool userPlaysSeat(int seat);
// The seat to play by the laws: the trick's leader (declarer's left-hand opponent at the first
// trick), then clockwise.
int seatToPlayByLaws();
// The seat holds at least one card of the suit.
bool holdsSuit(int seat, int suit);
// The suit led to the trick in progress; kNoSuit before the lead.
int suitLed();

// ---- The computer's card ----

enum class ComputerChoice {
    CardAtCursor,       // the card to play is at the cursor
    UsersCard,          // in the first trick the card is the user's to play: nothing chosen
    ForcedLeadNotHeld,  // the typed opening lead is not in the leader's hand; it is forgotten
    NoCard,             // the seat to play has no card (the record is damaged)
};

struct ComputerMove {
    ComputerChoice choice = ComputerChoice::NoCard;
    // The seat the engine made the seat to play (curSeat) before a card was chosen for it.
    int seatSequenced = 0;
    // The opening lead's card came from the opening lead rules (or the forced lead).
    bool leadByRules = false;
};

// Chooses the card of the seat to move and leaves it at the cursor:
// - the opening lead: trickPosition 1, the leader made the bidding seat, the opening lead
//   rules (or the card typed by "Force Lead Card..."); when they leave the lead open, the
//   general card chooser leads;
// - the rest of the first trick: the start of play prepares the seat and the engine chooses;
//   North's card while South declares and South's while West declares are the user's
//   (UsersCard) unless a hint was asked for;
// - later tricks: the play-turn sequencer (the last trick plays itself).
// NoCard when the cursor is left on no card of the acting seat.
ComputerMove chooseComputerCard();

// Commits the card at the cursor as the table commits the computer's card: played to the
// trick, the card winning the trick worked out again, entered among the played cards
// unless it is already there, taken out of the hand; a fourth card leaves the trick in the
// history and empties the trick in progress; trickPosition moves on. Answers the card.
TheDeckRec commitComputerCard();

}  // namespace ui_logic
