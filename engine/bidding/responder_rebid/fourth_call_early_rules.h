// The first rules of the fourth call's main rules: a slam try over partner's splinter, the
// rebid after our negative 2NT or Herbert step over a strong opening, a recorded continuation
// or a cue bid with a fit, and the continuation after our own 3NT.
#pragma once

#include "engine/core/types.h"

// Chooses the call without making it: the strain into `strainToBid` (handed in as 'b'), the
// level into newBidLevel, and `decided` := 1; or asks for a pass through `passWanted`, or by
// `decided` with keepContractMark. Nothing changes when `decided` is set on entry.
void fourthCallEarlyRules(Flag& decided, Flag& passWanted, char& strainToBid);
