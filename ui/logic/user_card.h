// The record's part of the user's cards at the card table: a card of the user's hand (or of
// dummy's) committed to the trick, a revoke that puts the card into the penalty pile, and the
// penalty card played from the pile, by the user's click or by the program. The hand
// controllers and the self-play driver both play through these steps.
#pragma once

#include "engine/core/types.h"

namespace ui_logic {

// The user's own hand, the one the user plays as a player rather than as dummy: South, or
// North when North declares.
bool isUsersOwnHand(int seat);

// The penalty pile holds a card of the seat.
bool holdsPenaltyCard(int seat);
// The seat's penalty card must be played now: the seat leads, is void in the suit led, or the
// suit led is the penalty card's suit.
bool penaltyCardMustBePlayed(int seat);

// Commits the seat's card at (suit, slot) as the user's play: the cursor on it, a card of
// South's read for what it shows (readUserCardPlay), played to the
// trick, the winner updated at positions 1 to 3, a defender's high-low signal noted, entered
// among the played cards, taken out of the hand; a fourth card leaves the trick in the history
// and empties the trick in progress; trickPosition moves on (to 5 after the fourth card).
// Answers the card (rank 0 when the slot is empty: nothing is committed).
TheDeckRec commitUserCard(int seat, int suit, int slot);

// A revoke that stands: the card at (suit, slot) leaves the seat's hand for the penalty pile;
// the pile's third value holds the tricks complete. The seat is still to play.
TheDeckRec revokeIntoPenaltyPile(int seat, int suit, int slot);

// The seat plays the card in the penalty pile from the pile: played to the trick with the
// cursor on it (the card is put back at its place in the hand for the commit, so that every
// record of the card reads the card played), the winner updated, entered among the played
// cards (at any position in the trick, the fourth included), the pile emptied; trickPosition
// moves on. Answers the card (rank 0 when the pile holds no card of the seat's).
TheDeckRec commitPenaltyCardFromPile(int seat);

// The program plays the seat's penalty card (on a hint, or in the last tricks): the card goes
// back into its hand and is committed from there as the computer's cards are, a defender's
// high-low signal noted as for the user's own cards. Answers the card.
TheDeckRec commitPenaltyCardForSeat(int seat);

}  // namespace ui_logic
