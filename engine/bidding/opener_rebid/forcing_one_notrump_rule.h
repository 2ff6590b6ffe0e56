// The new suit of a side that has named no suit yet, shared by the competitive rebids.
#pragma once

#include "engine/core/types.h"

// A three-card or longer suit for a side whose calls so far were notrump or passes: the cue
// bid of their suit, a reverse, a jump shift, or the jump back to our long suit. True when a
// call was chosen (`strain` and newBidLevel, or the level the caller left); false otherwise,
// `strain` then holding the last suit looked at ('b' when none). Marks our side strong, and
// game forcing unless the call is a reverse or a one-level jump.
bool forcingOneNotrumpRule(char& strain);
