// What the seat under the cursor (curSeat) and its partner hold between them: the long suit
// of the acting hand with the dummy, the high cards of a suit, and partner's side singletons.
#pragma once

#include <cstdint>

// The suit with strictly the most cards of the acting hand and the dummy together
// (actingHeldCounts plus dummyHeldCounts); 0 when the largest total is shared.
std::int32_t longestSuitWithDummy();

// Cards ten or higher among the first five cards of curSeat and of its partner in the suit
// (curSuit for a suit below 1), 0..10; curSuit is kept.
std::int32_t countPartnershipTensOrBetter(std::int32_t suit);

// Partner of curSeat holds exactly one card of some suit other than trumps: chosenSuit := the
// last such suit (spades, hearts, clubs, diamonds) and true; false leaves chosenSuit alone.
bool partnerHasSingletonSideSuit();
