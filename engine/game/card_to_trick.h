// Committing a card to the trick in progress: the card goes to its place in the trick, the
// play's inferences from it are drawn, and the fourth card files the trick, finds its winner,
// counts it and notes the trick-end plans. The steps that follow it are in engine/core/trick.h.
#pragma once

// Puts the card at the cursor (or the card in the penalty pile while playingPenaltyCard is
// set) into the trick at trickPosition, counts it for its seat and runs the per-card
// inferences; the fourth card files the trick, finds its winner and counts it. A cursor or
// position out of range changes nothing.
void playCardToTrick();
