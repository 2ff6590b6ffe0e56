// The sixth call's long rule set: slam tries after a 3NT rebid, the rebids of an auction in
// which our side has named no suit, preferences and raises, limit raises, the continuations of
// notrump ranges, inverted minors and the defences to our 1NT, the forcing-notrump and Acol
// sequences, new-minor forcing and the slam tools. The first rule that fits makes the call (a
// bid, an ace ask or a cue bid) or asks the caller to pass.
#pragma once

#include "engine/core/types.h"

// Tries the rules in order on the hand and values the sixth call's frame has loaded. Both flags
// are the caller's, clear on entry. On return: `passWanted` set, the caller records the pass;
// `decided` set, the call is made; neither set, no rule fitted and the caller goes on with its
// own later steps.
void sixthCallRuleSet(Flag& decided, Flag& passWanted);
