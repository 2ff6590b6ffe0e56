// What the play remembers of each seat: the suits it is marked in (shown out, or known not to
// hold the next honour), the suit its signals point to, and the ranks of the first cards it
// played in a suit. All work on the cursor seat (curSeat) and suit (curSuit); seats or suits
// outside 1..4 write nothing and read as 0.
#pragma once

#include <cstdint>

// curSeat's mark in trickShownOut for the suit led to the current trick.
void markSeatInSuitLed();
// curSeat's mark in trickShownOut for the trump suit.
void markSeatInTrumpSuit();

// The suit recorded from curSeat's signals (seatSignalSuit), and its partner's; 0 none.
std::int32_t seatRecordedSuit();
std::int32_t partnerRecordedSuit();
// Records signalSuit as curSeat's suit: never the trump suit, and a suit already recorded is
// replaced only while exactly one trick has been completed.
void recordSeatSuit();

// The first and second remembered ranks of curSeat in curSuit (seatSuitSignalTable); 0 none.
std::int32_t firstRememberedRank();
std::int32_t secondRememberedRank();
// Remembers the rank of the card at the cursor: as the second rank, or (firstSlot) as the
// first rank when none is remembered; a second first card turns the first rank into 1.
void rememberPlayedRank(bool firstSlot);
// South's version, in South's cells: the first card South plays in the suit; a later card as
// the second rank when the opponents are winning the trick, or when it is lower than the
// first with no second yet; otherwise the first rank becomes 1.
void rememberSouthPlayedRank();
