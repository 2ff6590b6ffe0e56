// Readers of the per-suit marks the start-of-play planning leaves for the card choice, the low
// card of another suit when the seat cannot use the one in hand, and dummy's last suit.
#pragma once

#include <cstdint>

// curSuit when its flag in row B of defencePlanMarks (no ace in either hand) is set, else 0.
std::int32_t suitMarkedWithoutAce();

// curSuit's flag in row A of defencePlanMarks (no ace, the seat's top card above partner's).
std::int32_t seatTopAboveMarked();

// The suit dummy still holds when it holds exactly one (by dummyHeldCounts); 0 otherwise.
std::int32_t dummyOnlySuit();

// The first suit other than curSuit that the seat holds: chosenSuit := curSuit := it and
// curCardIndex := its lowest card. False (nothing written) when the seat holds no other suit.
bool pickOtherHeldSuitLow();

// Dummy holds the master of its only suit with a second card below the seat's second card of
// it: the seat's low card of another suit it holds (pickOtherHeldSuitLow). savedLeadSeat := the
// seat; curSeat and curSuit are put back, chosenSuit and curCardIndex keep the answer.
bool discardBesideDummyMasterSuit();
