// The card winning the trick in progress, and the void mark of a seat that fails to follow.
#pragma once

// Compares the card at the cursor (curSeat, curSuit, curCardIndex), taken as the card at
// trickPosition, with the cards already in the trick and makes the winner trickWinningCard.
// In a trump contract a seat that does not follow to the suit led is marked void in it.
// Gives the same answer whether or not the cursor card already stands in the trick.
void updateTrickWinner();

// Marks curSeat void in the suit led to the current trick (seatShownOut).
void markSeatVoidInSuitLed();
