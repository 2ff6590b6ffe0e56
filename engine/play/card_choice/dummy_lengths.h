// The dummy's suit lengths as they stood when the play began.
#pragma once

#include <cstdint>

// The dummy's starting length in curSuit; 0 for a suit outside 1..4.
std::int32_t dummyOriginalLength();
// The same for the given suit.
std::int32_t dummyOriginalLengthOf(std::int32_t suit);
