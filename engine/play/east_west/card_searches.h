// The searches with which the East-West rules find the cheapest card that beats the trick,
// or dummy's top card, in curSuit: each walks the seat's cards from the lowest up and takes the
// first that qualifies, leaving its slot in chosenCardIndex. Also the trump to ruff with.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// curSeat's lowest trump above dummy's top trump; chosenSuit := the trump suit.
bool findTrumpAboveDummyTop();
// curSeat's lowest card of curSuit above dummy's top card and the winning card, when curSuit
// is the suit winning the trick.
bool findCardAboveDummyTopAndWinner();
// curSeat's lowest card of curSuit, never its top card, above rank r and the winning card,
// when curSuit is the suit winning the trick.
bool findCardAboveRankAndWinner(Rank r);
// After a trump at slot curCardIndex was picked to ruff chosenSuit: one trump higher when the
// partner's trumps could overruff it, so that the ruff is not wasted. Leaves curSuit at the
// trump suit and returns it.
Suit adjustRuffingTrump();
// The slot of the trump to play from honours: 1 when the seat's second trump is below the ten
// or the side's honours all win in curSuit (the trump suit when trumps are led), else 2.
std::int32_t trumpIndexForHonours();
