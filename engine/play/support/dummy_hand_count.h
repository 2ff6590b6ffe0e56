// The dummy's suit counts, taken from the hand of the seat under the cursor.
#pragma once

// dummyHeldCounts := the cards curSeat still holds per suit. With keepLengths, also the
// lengths at the start of play (dummyOriginalLengths) and the strictly longest suit
// (countedLongestSuit, 0 when the longest length is shared). curSuit and curCardIndex kept.
void countDummyHand(bool keepLengths);
