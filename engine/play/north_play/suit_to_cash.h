// The side suit that the seat's partner can cash, when the seat can ruff its way back: partner
// holds its master (or a card level with the seat's), the lengths let the winners run, and no
// honour in dummy stands in the way.
#pragma once

#include <cstdint>

// For curSeat as the seat that asks: chosenSuit := the suit, true. curSeat and curSuit are
// put back. May set playRuleFlagB (see secondCardBelowSeatTop).
bool findSuitToCash();

// A dummy honour in a suit other than `suit` and trumps that the seat to play (curSeat) would
// have to overtake or that blocks a cash towards `seat`. Leaves curSuit on the last suit tried.
bool dummyHonourBlocksCash(std::int32_t suit, std::int32_t seat);

// Seat's second card of the suit is the ten or lower and below curSeat's top card. When it is,
// the suit (curSuit) is planned by the side and the trumps are out, playRuleFlagB := 1.
bool secondCardBelowSeatTop(std::int32_t seat, std::int32_t suit);
