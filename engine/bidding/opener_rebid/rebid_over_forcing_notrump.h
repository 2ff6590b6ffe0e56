// The opener's rebid over partner's forcing 1NT response to a one-level major.
#pragma once

#include "engine/core/types.h"

// Always decides: the strain in chosenStrain, the level in newBidLevel, decided := 1; the
// caller makes the call. Notrump with a balanced 18, the major again (a jump or game with a
// long strong suit), a new suit (a jump with game values) or a minor.
void rebidOverForcingNotrump(Flag& decided, char& chosenStrain);
