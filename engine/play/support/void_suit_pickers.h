// Voids of the seat under the cursor in the side suits (the suits other than trumps; in
// notrump every suit).
#pragma once

#include <cstdint>

// The first side suit in which curSeat holds no card, left in chosenSuit; false when none.
bool pickSideSuitSeatIsVoidIn();

// Trying diamonds, clubs, hearts, spades (side suits only), the first suit in which the dummy
// holds cards headed by the ten or lower and curSeat holds cards; 0 when none.
std::int32_t findDummyLongLowSuit();
