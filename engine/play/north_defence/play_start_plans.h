// The plans the start-of-play estimate sets for the declaring side: the suit where the
// opponents may run tricks in notrump, the weakest short suit in a trump contract, and the
// slam and part-score shapes that call for ruffs. The seat is curSeat (declarer), partner is
// dummy.
#pragma once

#include <cstdint>

// Notrump: playMemoSuitB := the first short suit without the ace that no honour guards.
void planNotrumpWeakSuit();
void checkNotrumpWeakSuit(std::int32_t suit);

// Trump contract: weakShortSuit := the strictly shortest suit of six or fewer cards between
// the hands with at most two cards of the jack or higher (0 on a tie or none).
void planTrumpWeakSuit();

// The acting seat's and dummy's held counts of a suit (1..3; anything else counts as 4).
std::int32_t combinedHeldCount(std::int32_t suit);

// Writes the combined count of the suit to its out (spades, hearts, diamonds, clubs).
void storeSuitCount(std::int32_t suit, std::int32_t& spades, std::int32_t& hearts,
                    std::int32_t& diamonds, std::int32_t& clubs);

// Trump contract: playRuleFlagE when the trump lengths, the level and the side-suit shape call
// for ruffs (a few rules also note a suit).
void planTrumpContractRuffs();

// Side suits for the ruffing plans: chosenSuitMemo := the first side suit that fits.
bool seatSingletonOppositeDummyFour();
bool seatVoidOppositeDummyLength();
bool dummySingletonOppositeSeatFour();
bool seatSingletonOppositeDummyLowFour();

// Honours the other hand supports, counted over the four suits with dummy (0) or the seat (1)
// leading the count: three is enough, four or more at a slam or opposite a flat dummy.
bool countSupportedHonours(std::int32_t which);

// Dummy holds three or four cards in every suit.
bool dummyFlatShape();
