// Whether dummy holds a given card of the suit under the cursor.
#pragma once

#include <cstdint>

// True when dummy's hand holds the card of that rank in curSuit (an empty slot never
// matches, so rank 0 gives false).
bool dummyHoldsRankInCurrentSuit(std::int32_t rank);
