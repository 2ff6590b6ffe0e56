// Shared suit-choice tests of North's defence and the declaring side: suits both hands hold
// without a master sequence, short combined suits, and the suits marked as best.
#pragma once

#include <cstdint>

// The first side suit both curSeat and its partner hold without our master sequence; with
// store, chosenSuit := it. curSuit is kept.
bool firstSideSuitBothHoldNoMaster(bool store);
// The first suit (trumps skipped with skipTrumps) that curSeat and its partner both hold
// without our master sequence; 0 when none. Nothing is written; curSuit is kept.
std::int32_t firstSuitBothHold(bool skipTrumps);
// The first suit (trumps too) where the dealt hand's length plus partner's cards make five or
// fewer; with store, chosenSuit := it. curSuit is kept.
bool firstShortCombinedSuit(bool store);
// Some suit is marked in bestSuitMarks.
bool anySuitPlanFlagSet();
// Of the marked suits curSeat holds, the one with most cards between the acting hand and dummy
// (spades, then hearts, then diamonds win ties; clubs only when strictly longest); 0 when none.
// A solid long winner is recorded in playMemoE. chosenSuit is not written.
std::int32_t bestMarkedSuit();
// playMemoE := curSuit when the side has planned it.
void recordSolidMarkedSuit();
// At most one card of chosenSuit is outside the two hands and the played cards (curSuit is
// left at chosenSuit).
bool chosenSuitNearlyAllCounted();
// The seat holds trumps and cards in exactly one side suit, or else partner does: that suit in
// chosenSuit. False (chosenSuit as it was) otherwise.
bool onlySideSuitWithTrumps();
