// The direct calls of the Astro and Becker defences over the opponents' 1NT.
//
// Each takes the strength figure of the caller (the long suit's length plus its tricks, or a
// two-suiter figure), a decided flag set when the call is made here, a no-call flag (cleared at
// entry, set when the routine declines and the caller should go on or pass) and the strain the
// caller has chosen so far ('b' none), which the routine reads and writes.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Astro: 2C hearts and clubs, 2D hearts and diamonds, 2H both majors, 2S spades and a minor,
// 2NT the minors; a double for penalties against a weak notrump, for the majors against a
// strong one; a jump in a long major, a pre-empt in a minor.
void astroDirectCall(std::int32_t strength, Flag& decided, Flag& noCall, char& strain);

// Becker: 2C the minors, 2D the majors, two of a major natural; a double with 16 and a
// five-card suit, or for penalties against a weak notrump; a jump in a long major, a pre-empt.
void beckerDirectCall(std::int32_t strength, Flag& decided, Flag& noCall, char& strain);
