// The declaring side's late rules in a suit contract, once the first plans are made: the last
// trumps drawn while a cash suit waits, a singleton unblocked under partner's touching honour,
// finesses reached through an entry, a suit the end-play test finds ready, the lead handed to
// partner's long suit, a late crossruff, and at the last the honour-suit rule.
#pragma once

#include "engine/core/types.h"

// The seat under the cursor (curSeat) chooses its card: chosenSuit and chosenCardIndex with the
// decided flag set when a rule decides. With the flag set on entry only curSuit moves (to the
// side's evaluated suit). One rule leaves only the cursor (curSuit, curCardIndex) on a card of
// a suit partner is void in, undecided.
void northDeclarerLateRules(Flag& decided);
