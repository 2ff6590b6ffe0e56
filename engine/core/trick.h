// Trick bookkeeping: committing a card to the trick in progress, the memory of the cards
// played, the honour points and trumps played, and taking back the last trick.
//
// The table commits a card with the cursor (curSeat, curSuit, curCardIndex) on it and
// trickPosition on its place in the trick, in this order: playCardToTrick; updateTrickWinner
// (for a card chosen by the computer only at the lead or in the last trick, since its choice
// has already updated the winner; for the user's cards at positions 1 to 3);
// recordPlayedCard and correctRevokeIfNeeded (for the computer's cards only while the card is
// not yet among the played cards); removeCardFromHand. After the fourth card the trick stays
// on the table until the table clears it; otherwise trickPosition moves on by one.
#pragma once

#include <cstdint>

// Puts the card at the cursor (or the card in the penalty pile while playingPenaltyCard is
// set) into the trick at trickPosition, counts it for its seat and runs the per-card
// inferences; the fourth card files the trick, finds its winner and counts it. A cursor or
// position out of range changes nothing.
void playCardToTrick();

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

// The suit the side opposite curSeat's noted last (sideValue).
std::int32_t currentSideLastSuit();

// Copies North's planning state (the plans, memos and marks that undoLastTrick puts back)
// into the decision snapshot; North's tree takes it before every decision.
void saveNorthPlanSnapshot();

// Takes back the cards of the trick in progress or, when none has been played, the last
// completed trick: the cards return to their hands, the counters, the trick history and the
// inferences the cards caused step back, and North's planning state is restored. Leaves
// curSeat and curSuit on the seat and suit of lastTrickWinner.
void undoLastTrick();
