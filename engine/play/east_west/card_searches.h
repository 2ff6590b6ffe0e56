// The searches with which the East-West rules find the cheapest card that beats the trick,
// or dummy's top card, in curSuit: each walks the seat's cards from the lowest up and takes the
// first that qualifies, leaving its slot in chosenCardIndex. Also the trump to ruff with.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// curSeat := the acting seat (kept so); its lowest card of curSuit above both dummy's top card
// and the card winning the trick. False with nothing on the trick yet or no acting seat.
bool findCardAboveWinnerAndDummy();
// curSeat's lowest trump above dummy's top trump; chosenSuit := the trump suit.
bool findTrumpAboveDummyTop();
// curSeat's lowest card of curSuit above dummy's top card, into curCardIndex and
// chosenCardIndex; curCardIndex := 1 when none.
bool findCardAboveDummyTop();
