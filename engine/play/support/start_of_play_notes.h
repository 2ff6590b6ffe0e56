// Notes on a seat's holdings taken at the start of play for the card-play rules: the suits it
// has led (or is noted as leading), its long honour holdings measured against the dummy's
// length, and the dummy's notrump suits headed by K-x-J.
#pragma once

#include <cstdint>

// curSeat's seatLedSuit mark for chosenSuit.
void markSuitLedBySeat();

// curSeat's count in seatSuitCounts for the suit: the dummy's length at the start of play
// less 1, 2, 3 or 4 for a top card of the ace, king, queen or jack; nothing for a lower top
// card or a void.
void noteSeatHonourCount(std::int32_t suit);

// The cardChoiceSuitFlags byte of curSuit.
void setSuitNoteFlag();

// For the seat just loaded: A-x, K-x-x or Q-x-x-x and longer (noteSeatHonourCount); at
// notrump, each suit where the dummy holds six or more headed by K-x-J (setSuitNoteFlag, the
// last such suit left in curSuit).
void noteLongHonourSuits();
