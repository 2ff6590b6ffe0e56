// The fallback rules of a side's fifth call: the last rule set, tried when the main and the
// secondary rules have decided nothing. They run on the hand and records the stage routine
// loaded, read their working values once, try their rules in a fixed order and make the call
// themselves: on return exactly one call has been recorded for the acting seat.
#pragma once

#include "engine/core/types.h"

// decided: the caller's decided flag, set only by the rules that say so (a notrump bid over
// their doubled notrump, the aces asks with the caller's flag, a double).
void fifthCallFallbackRules(Flag& decided);
