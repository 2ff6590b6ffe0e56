// The two suits the partner of the seat under the cursor is down to.
#pragma once

#include <cstdint>

// longSuitsPattern asked for curSeat's partner: outA and outB get its two suits. curSeat is
// kept.
bool partnerHeldSuitsPattern(std::int32_t& outA, std::int32_t& outB);
