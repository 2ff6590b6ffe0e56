// The defensive tricks of the hand under evaluation (workHand), read from its honours: a
// bidding valuation that the card play also asks about the seat's dealt hand.
#pragma once

#include <cstdint>

// Defensive half-tricks over the four suits, halved and rounded down: the ace on top two, A-Q
// with a third card one more, the king on top with a second card two, the queen third or the
// king second two, a guarded queen on top two unless the opponents' last bid named the suit.
std::int32_t defensiveTrickCount();
