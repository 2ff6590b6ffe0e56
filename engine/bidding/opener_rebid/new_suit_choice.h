// Two tests the rebids share: the longest suit nobody has named in the latest calls, and
// whether the two suits our side has not named are both stopped (for a notrump rebid).
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Writes the chosen suit's letter into strain with decided 1, or clears decided and leaves the
// strain; curSuit ends at diamonds. Writes no level.
void chooseLongestUnnamedSuit(Flag& decided, char& strain);

// Both suits other than those of our saved call A and our last bid are stopped; false unless
// those two are different suits. curSuit is restored.
bool bothOtherSuitsStopped();

// The hand's length in the suit of a strain letter: 'c', 'd', 'h' by their own suits; any
// other letter (notrump included) reads spades.
std::int32_t suitLengthByLetter(char strain);
