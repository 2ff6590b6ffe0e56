// A singleton outside the trump suit in the hand of the seat under the cursor.
#pragma once

// The first suit other than trumps (any suit in notrump), spades, hearts, clubs, diamonds, in
// which curSeat holds exactly one card: chosenSuit := it, true; false leaves chosenSuit alone.
bool pickSideSingleton();
