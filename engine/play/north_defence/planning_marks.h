// Readers of the per-suit marks the start-of-play planning leaves for the card choice, the low
// card of another suit when the seat cannot use the one in hand, and dummy's last suit.
#pragma once

#include <cstdint>

// curSuit when its flag in row B of defencePlanMarks (no ace in either hand) is set, else 0.
std::int32_t suitMarkedWithoutAce();

// curSuit's flag in row A of defencePlanMarks (no ace, the seat's top card above partner's).
std::int32_t seatTopAboveMarked();

// The first suit other than curSuit that the seat holds: chosenSuit := curSuit := it and
// curCardIndex := its lowest card.
bool pickOtherHeldSuitLow();

// The suit dummy still holds when it holds exactly one (by dummyHeldCounts); 0 otherwise.
std::int32_t dummyOnlySuit();

// Dummy is down to one suit, holds its master and a second card below the seat's second card
// there: the seat's low card of another suit (pickOtherHeldSuitLow). savedLeadSeat := the
// seat; curSeat and curSuit restored, chosenSuit and curCardIndex left as the pick wrote them.
bool discardBesideDummyMasterSuit();
