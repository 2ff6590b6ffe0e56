// The play's answer protocol: recording the card to play, the lowest card of the chosen suit,
// and dummy's remaining suit counts.
#pragma once

// Makes the card at the cursor (curSeat, curSuit, curCardIndex) trickWinningCard, the card
// the table commits; nothing when curSuit is not 1..4 or curCardIndex is below 1.
void recordCardToPlay();

// curSuit := chosenSuit; chosenCardIndex := the slot of curSeat's lowest card there. False
// (chosenCardIndex unchanged) when chosenSuit is 0 or the seat is void in it.
bool chooseLowestCardOfChosenSuit();

// Recounts the cards dummy still holds per suit into dummyHeldCounts, keeping curSeat,
// workHandSeat, bidderSeat and actingLetter. Nothing is counted before there is a dummy.
void refreshDummySuitCounts();
