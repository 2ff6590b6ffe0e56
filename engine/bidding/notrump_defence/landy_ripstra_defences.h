// The direct calls of the Landy and Ripstra defences over the opponents' 1NT.
//
// Each takes the strength figure of the caller (the long suit's length plus its tricks), a
// decided flag set when the call is made here, a no-call flag (cleared at entry, set when the
// routine declines and the caller should go on or pass) and the strain the caller has chosen so
// far ('b' none). Neither bids once the auction has reached the two level.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Landy: 2C the majors, two of a major natural, 2D the majors with a void against a weak
// notrump, a double with 15 against a weak notrump, a jump in a long major.
void landyDirectCall(std::int32_t strength, Flag& decided, Flag& noCall, char& strain);

// Ripstra: both majors shown by the longer minor (2C or 2D), two of a major natural, a double
// with 13 and a long major against a weak notrump, a jump in a long major.
void ripstraDirectCall(std::int32_t strength, Flag& decided, Flag& noCall, char& strain);
