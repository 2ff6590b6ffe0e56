// Small tests of the first call: suits headed by the ace, king and queen, the four-card minor
// opening, the guard on a doubled slam and whether the Michaels cue bid suits the hand.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The suits headed by the ace, king and queen (0 to 4).
std::int32_t akqSuitCount();

// One of a four-card minor: newBidLevel := '1'; clubs with exactly four clubs, else diamonds
// with exactly four diamonds, else nothing decided.
void fourCardMinorOpening(char& strain, Flag& decided);

// A decided six-level call that the acting seat, having doubled, still means in a slam
// auction (the pass guard of the first call lets it stand).
bool slamDoubleCheck(bool decided);

// The hand may make the Michaels cue bid: a strictly longest major, an equal two-suiter headed
// by a major, or Michaels not played by our side.
bool michaelsCueAllowed();
