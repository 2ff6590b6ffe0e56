// The direct calls of the Brozel defence and of transfers over the opponents' 1NT.
//
// Each takes the strength figure of the caller (the long suit's length plus its tricks), a
// decided flag set when the call is made here, and the strain the caller has chosen so far ('b'
// none); the transfers also take a no-call flag (cleared at entry, set when the routine declines
// and the caller should go on or pass).
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Brozel: a double for a one-suiter, 2C hearts and clubs, 2D hearts and diamonds, 2H both
// majors, 2S spades and a minor, 2NT the minors, three of a suit a three-suiter short in it.
// Its two-suited bids are open at the two level too while the bid is still available.
void brozelDirectCall(std::int32_t strength, Flag& decided, char& strain);

// Transfers: 2C shows diamonds, 2D hearts, 2H spades, 2S clubs, 2NT the minors, three of a suit
// a three-suiter short in it. No call once the auction has reached the two level.
void transfersOverDirectCall(std::int32_t strength, Flag& decided, Flag& noCall, char& strain);
