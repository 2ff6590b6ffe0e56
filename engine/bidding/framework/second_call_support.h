// Responder's first answer (a side's second call) to partner's suit bid with support or a
// strong long suit: raises at the right level, splinters and slam tries, notrump jumps, new
// suits with strength, and the redouble and doubles over interference.
#pragma once

#include "engine/core/types.h"

// Clears decided, writes the strain and newBidLevel and sets decided; the caller makes the
// call. Doubles and redoubles are recorded here.
void secondCallSplinterRules(Flag& decided, char& strain);
