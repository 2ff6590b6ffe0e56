// Counts of master cards held by the seat under the cursor (curSeat).
#pragma once

#include <cstdint>

// The number of suits in which curSeat holds the master card; curSuit kept.
std::int32_t countMastersOfSeat();
