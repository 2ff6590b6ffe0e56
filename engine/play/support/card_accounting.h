// Whether a card of the suit under the cursor is accounted for by the seat's side.
#pragma once

#include <cstdint>

// True when the card of that rank in curSuit is among the first six cards of curSeat, of its
// partner, or of the cards already played in the suit.
bool isRankAccountedFor(std::int32_t rank);
