// The strong-hand rules of a side's second call after a suit bid: doubles over partner's
// pre-empt, the opener's strong rebids, and the responder's hands with game or slam interest
// (ace asks, jump shifts, cue-bid raises, the inverted minor raise, negative doubles and
// two-over-one responses).
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Runs when no earlier rule of the second call decided, made the call or asked for a pass.
// A bid comes back in `strain` with its level in newBidLevel and decided set; a double is
// recorded here with decided set; callMade when the call was made here (the caller returns at
// once); passWanted when the seat should pass. `supportLength` is our length in the suit of
// our side's last call; with `passMark` set the responder's strong-hand rules are skipped.
void strongHandSecondCallRules(std::int32_t supportLength, Flag passMark, Flag& decided,
                               Flag& constructiveMark, Flag& raiseMark, Flag& callMade,
                               Flag& passWanted, char& strain);

// A jump shift in a suit of three or more cards beside partner's suit, marked game forcing
// and strong, with newBidLevel set for it; its letter, or 'b' when no suit qualifies.
char jumpShiftInThreeCardSuit();
