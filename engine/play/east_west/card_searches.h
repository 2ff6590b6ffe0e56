// The searches with which the East-West rules find the cheapest card that beats the trick,
// or dummy's top card, in curSuit: each walks the seat's cards from the lowest up and takes the
// first that qualifies, leaving its slot in chosenCardIndex. Also the trump to ruff with.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// curSeat's lowest trump above dummy's top trump; chosenSuit := the trump suit.
bool findTrumpAboveDummyTop();
