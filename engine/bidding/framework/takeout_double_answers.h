// The answer to partner's take-out double: the best unbid suit of four cards or more, the
// longest first, with fixed rules for ties and for four-card majors beside a long minor.
#pragma once

#include <cstdint>

// exclude: a strain letter not to bid ('0' none). 1 when a suit was chosen (newBidLevel :=
// '1', strain := its letter; the caller makes the call), 0 when no suit qualifies.
std::int32_t takeoutDoubleResponse(char exclude, char& strain);
// The acting hand's cards in curSuit; leaves curCardIndex at 13.
std::int32_t countCurrentSuitCards();
