// The side suits the seat under the cursor controls.
#pragma once

#include <cstdint>

// The number of suits other than trumps in which curSeat holds the master card, or holds cards
// and the follow-suit weighing of the suit holds. curSuit is kept.
std::int32_t countSuitsWithControl();
