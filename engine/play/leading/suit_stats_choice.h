// The suit to play next among the suits the side's plan has given to the seat to play.
#pragma once

#include <cstdint>

// A suit 1..4 when every suit curSeat holds is planned for it (by a fixed table over the held
// suits, with the master as tie-break); 0 for no preference. curSuit is kept.
std::int32_t pickSuitFromSuitStats();
