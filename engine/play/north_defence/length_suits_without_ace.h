// The long suits a seat holds without the ace, noted at the start of play for the defence.
#pragma once

#include <cstdint>

// For each suit where curSeat holds four or more cards, its top card below the ace and its
// second card the ten or higher: setDefencePlanTableEntry.
void markLengthSuitsWithoutAce();

// curSeat's defencePlanTable flag for the suit (nothing outside 1..4).
void setDefencePlanTableEntry(std::int32_t suit);
