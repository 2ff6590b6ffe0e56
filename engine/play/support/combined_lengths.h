// The partnership's combined length in a suit: the hand under evaluation and the dummy, as
// dealt (ourSuitLengths).
#pragma once

#include <cstdint>

// The combined length of curSuit; any suit other than spades, hearts or clubs reads the
// diamonds entry.
std::int32_t lengthWithDummy();
// The combined length of the given suit; 0 for a suit outside 1..4.
std::int32_t lengthWithDummyOf(std::int32_t suit);
