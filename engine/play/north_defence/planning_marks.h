// Readers of the per-suit marks the start-of-play planning leaves for the card choice, and the
// low card of another suit when the seat cannot use the one in hand.
#pragma once

#include <cstdint>

// curSuit when its flag in row B of defencePlanMarks (no ace in either hand) is set, else 0.
std::int32_t suitMarkedWithoutAce();

// curSuit's flag in row A of defencePlanMarks (no ace, the seat's top card above partner's).
std::int32_t seatTopAboveMarked();

// The first suit other than curSuit that the seat holds: chosenSuit := curSuit := it and
// curCardIndex := its lowest card.
bool pickOtherHeldSuitLow();
