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
