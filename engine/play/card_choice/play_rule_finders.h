// Suit tests and finders of the play rules that the card choosers share.
#pragma once

#include <cstdint>

#include "engine/core/types.h"
#include "engine/play/card_choice/suit_marks.h"

// The suit's mark is set; otherwise curSuit := suitToRestore and false.
bool suitMarkedOrRestore(std::int32_t suitToRestore, std::int32_t suit, const SuitMarks& marks);

// chooseSignalCard with the caller's decided flag; the cursor is put back when it decides
// nothing.
void trySignalCard(Flag& decided);

// The seat leads, or partner is winning a trick the side follows to by plan and the side's
// winners with one more trick still fall short of the contract.
bool leadingOrPartnerWinsWithoutContract();

// The seat's recorded suit is partner's too, led once with the king or ace, and the seat's
// fourth card there is the nine or higher.
bool recordedSuitFourthHigh();

// chosenSuit := the first suit in which the seat holds the master (curSuit not moved).
bool findSuitWithSeatMaster();

// A suit headed by the king with the nine fifth, when the seat holds a master somewhere.
bool kingToNineWithMaster();

// A side suit not yet played, eight or fewer with dummy, the seat's three or more nine-high
// under partner's K-x-x with a ten or lower third: chosenSuit := it.
bool findSuitPartnerKingSecond();

// Exactly one suit that dummy is void in and the seat still holds: chosenSuit := the last such.
bool onlySuitDummyVoidSeatHolds();

// In chosenSuit, an honour doubleton the side cannot run: the seat discards its lowest card
// of its other suits instead (chosenSuit and curCardIndex), curSuit kept.
bool lowestCardOutsideShortHonourSuit();

// Three suits are each void for the seat or headed by the side's ace, king and queen:
// chosenSuit := the fourth.
bool onlySuitWithoutTopsOrVoid();

// The last suit other than curSuit the seat holds; 0 none.
std::int32_t lastOtherSuitHeld();

// Dummy has already played to the trick in progress.
bool dummyHasPlayedToTrick();

// The first suit, not chosenSuit, trumps or excludedSuit, the seat holds; 0 none.
std::int32_t firstOtherHeldSideSuit(std::int32_t excludedSuit);

// Dummy's third card in some side suit is the queen.
bool dummyQueenThirdInSideSuit();
