// The declaring side's ruffing plan in a trump contract, for the seat on lead: draw trumps,
// lead for a ruff, or cash side winners while trumps are still held.
#pragma once

#include "engine/core/types.h"

// chosenSuit := trumps on entry; decides through chosenSuit, chosenCardIndex and the flag, or
// leaves the flag clear.
void ruffingPlanRules(Flag& decided);
