// The secondary rules of a side's fifth call, tried by the main rules before the fallback rules
// when our recorded bid lies in another strain than our last bid: a long suit to show, the
// second suit of a six-card hand, a choice between partner's suits, or slam values. They make
// the call, or ask the caller to pass, or leave the call to the fallback rules.
#pragma once

#include "engine/core/types.h"

// decided: set when a call is made or the ace ask prepared. passWanted: set when the bidder
// should pass; the caller records the pass. Neither is cleared here, except a pass these rules
// asked for themselves in this turn and then replaced with a bid.
void fifthCallSecondaryRules(Flag& decided, Flag& passWanted);
