// Whether the opponents' bid in a suit was a weak two.
#pragma once

#include <cstdint>

// The opponents of the acting seat play weak two bids and bid the suit (not clubs) at the two
// level, as their last bid or their saved first call.
bool bidWasWeakTwoInSuit(std::int32_t suit);
