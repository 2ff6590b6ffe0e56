// The card winning the trick in progress, and the void mark of a seat that fails to follow.
#pragma once

#include "engine/core/types.h"

// Compares the card at the cursor (curSeat, curSuit, curCardIndex), taken as the card at
// trickPosition, with the cards already in the trick and makes the winner trickWinningCard.
// In a trump contract a seat that does not follow to the suit led is marked void in it.
// Gives the same answer whether or not the cursor card already stands in the trick.
void updateTrickWinner();

// The card winning the trick among the cards played to it before the given place (1..4): the
// highest card of the suit led, or the highest trump once the trick is ruffed. Rank 0 at the
// lead, and for a place outside the trick.
TheDeckRec winningCardBefore(int position);

// Marks curSeat void in the suit led to the current trick (seatShownOut).
void markSeatVoidInSuitLed();
