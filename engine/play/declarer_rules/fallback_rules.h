// The declaring side's fallback rules in a suit contract: the last rule set of North's tree for
// declarer and dummy, tried when no earlier rule set found a card. It draws or ruffs trumps,
// plays or unblocks the suit being established, cashes, plans suits for partner and exits,
// and leaves plan notes for the later tricks.
#pragma once

#include "engine/core/types.h"

// The seat under the cursor (curSeat) chooses its card: chosenSuit and chosenCardIndex with the
// decided flag set when a rule decides. It may end undecided; the commit then chooses. Nothing
// happens when the flag is set on entry.
void northDeclarerFallbackRules(Flag& decided);
