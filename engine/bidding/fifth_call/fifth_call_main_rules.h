// The general rule set of a side's fifth call, tried when the fifth call's own rules and its
// early rules have not settled the call: several hundred rules in a fixed order, grouped by
// situation; the first that fires makes the call (a bid, a pass, a double or a 4NT ask) or
// hands it over to another routine.
#pragma once

#include "engine/core/types.h"

// `decided` is the fifth call's own decided flag; the rules that settle the call set it.
void fifthCallMainRules(Flag& decided);
