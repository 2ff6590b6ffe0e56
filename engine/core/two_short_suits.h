// Two short suits (at most one card each) and how many of the first two are a singleton king.
#pragma once

#include <cstdint>

// True when at least two suits hold at most one card; `kings` is set to 0 first, then to the
// number of the first two such suits whose single card is the king (a void is never a king).
bool twoShortSuitsKingCount(std::int32_t& kings);
