// The direct calls of the Cappelletti and D.O.N.T. defences over the opponents' 1NT.
//
// Each takes the strength figure of the caller (the long suit's length plus its tricks, or a
// two-suiter figure), a decided flag set when the call is made here, and the strain the caller
// has chosen so far ('b' none), which the routine reads and writes. When nothing fits, decided
// stays clear and the caller goes on.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Cappelletti: a double with 16 (15 against a weak notrump), 2C a one-suiter, 2D the majors,
// 2H hearts and a minor, 2S spades and a minor, 2NT the minors, a jump in a long major.
void cappellettiDirectCall(std::int32_t strength, Flag& decided, char& strain);

// D.O.N.T.: a double for a one-suiter of six cards, 2C clubs and a higher suit, 2D diamonds and
// a major, 2H both majors, 2S spades alone, a jump in a long major, a pre-empt.
void dontDirectCall(std::int32_t strength, Flag& decided, char& strain);
