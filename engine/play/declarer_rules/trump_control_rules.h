// The declaring side's trump-control rules in a suit contract: early in the hand whether to
// draw trumps from the top or lead low towards partner's honours, when to stop and ruff in the
// short hand, when to hand a planned side suit to partner, and when to cash a suit.
#pragma once

#include "engine/core/types.h"

// The seat under the cursor (curSeat) chooses its card: chosenSuit and chosenCardIndex with
// the decided flag set when a rule decides. curSuit ends on the suit of the last trick's
// winning card. With the flag set on entry only curSuit is moved there.
void northDeclarerTrumpRules(Flag& decided);
