// Thresholds by our side's notrump range. The first pair names a value for each range our side
// may play and none for a side
// with no range switch on: met with the 12-14 notrump ("myT12_14") at a, the 15-17
// ("myT15_17") at b, the 16-18 ("myT16_18") at c. (The a/b/c thresholds that fall back on a
// are ourRangeAtLeast and ourRangeBelow of the conventions.)
#pragma once

#include <cstdint>

bool ourRangeOnlyAtLeast(std::int32_t value, std::int32_t a, std::int32_t b, std::int32_t c);
bool ourRangeOnlyBelow(std::int32_t value, std::int32_t a, std::int32_t b, std::int32_t c);
// At most a/b/c, by the range switch that is on.
inline bool ourRangeOnlyAtMost(std::int32_t value, std::int32_t a, std::int32_t b, std::int32_t c) {
    return ourRangeOnlyBelow(value, a + 1, b + 1, c + 1);
}

// Our side plays the 12-14 notrump.
bool ourWeakNotrumpRange();
// At least a, or at least b while our side does not play the 12-14 notrump.
bool ourAtLeastUnlessWeakNotrump(std::int32_t value, std::int32_t a, std::int32_t b);
