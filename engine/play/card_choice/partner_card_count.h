// The cards the partner of the seat under the cursor (curSeat) holds in a suit.
#pragma once

#include <cstdint>

// Partner's cards in curSuit, or in chosenSuit with useChosen.
std::int32_t partnerCardCount(bool useChosen);
