// Trick bookkeeping: committing a card to the trick in progress, the memory of the cards
// played, the honour points and trumps played, and North's plan snapshot for the undo.
//
// The table commits a card with the cursor (curSeat, curSuit, curCardIndex) on it and
// trickPosition on its place in the trick, in this order: playCardToTrick (in the game's card
// commit, since it runs the play's inferences); updateTrickWinner
// (for a card chosen by the computer only at the lead or in the last trick, since its choice
// has already updated the winner; for the user's cards at positions 1 to 3);
// recordPlayedCard and correctRevokeIfNeeded (for the computer's cards only while the card is
// not yet among the played cards); removeCardFromHand. After the fourth card the trick stays
// on the table until the table clears it; otherwise trickPosition moves on by one.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The cursor stands on a slot of a seat's hand: curSeat 1..4, curSuit 1..4, curCardIndex 1..13.
bool cursorOnHandSlot();
// A place in the trick, 1..4.
bool positionInTrick(std::int32_t position);

// Enters the card just placed in the trick into the played cards of its suit and, where the
// defence reads it, notes it for its seat. Run after the winner has been updated.
void recordPlayedCard();

// Notes the card just played for its seat in penaltyCardSlots (taken back by the undo).
void correctRevokeIfNeeded();

// Takes the card at the cursor out of its hand; the suit closes up.
void removeCardFromHand();

// Takes a card out of the played cards of its suit (nothing for a rank or suit below 1).
void removeCardFromPlayed(std::int32_t rank, std::int32_t suit);

// Honour points of the card at the cursor (jack 1, queen 2, king 3, ace 4) added to its
// seat's points played; the seat's last-card points set to them.
void addHonourPointsPlayed();

// Honour points played by the seat with that letter ('N', 'S', 'E'; any other reads West).
std::int32_t honourPointsPlayedBy(char seatLetter);
// The same for curSeat's partner, left-hand opponent and both opponents (0 for no seat).
std::int32_t honourPointsPlayedByPartner();
std::int32_t honourPointsPlayedByLho();
std::int32_t honourPointsPlayedByOpponents();

// Counts a trump played by the acting seat's side.
void countTrumpPlayedBySide();

// The number of completed tricks.
std::int32_t completedTrickCount();

// The suit of the card led to the trick in progress; kNoSuit before the lead.
Suit suitLed();

// The suit the side opposite curSeat's noted last (sideValue).
std::int32_t currentSideLastSuit();

// Copies North's planning state (the plans, memos and marks that the undo puts back) into the
// decision snapshot; North's tree takes it before every decision.
void saveNorthPlanSnapshot();
// Puts North's planning state back as it stood before its last decision.
void restoreNorthPlanSnapshot();

// Clears the card winning the trick (the start of a trick).
void clearPlayedCard();
