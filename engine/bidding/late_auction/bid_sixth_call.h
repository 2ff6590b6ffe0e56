// The stage routine of a side's sixth call (five calls other than passes made), which the
// seventh, eighth and ninth calls also fall back on: one long cascade of rule groups over
// working values read once at its start.
#pragma once

#include "engine/core/types.h"

// Exactly one call of the acting seat is recorded. `decided` is cleared at entry and set by a
// rule that bids or doubles; a pass leaves it clear.
void bidSixthCall(Flag& decided);
