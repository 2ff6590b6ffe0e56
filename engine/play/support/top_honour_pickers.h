// Suit pickers by the seat's top honour.
#pragma once

// The first suit (spades, hearts, clubs, diamonds) that curSeat heads with the ace and that
// dummy does not control, left in chosenSuit; false when there is none. curSuit is kept.
bool pickSuitHeadedByAce();
