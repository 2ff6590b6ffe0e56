// The second declarer module's long-fit rules for a seat void in a side suit that partner
// holds, with the side's top trumps: a slam suit of the play evaluation, the small-slam plan in
// a suit missing only the ace, a suit partner is void in, a long side suit of the seat's, the
// partner plan for a ruff, and the trumps.
#pragma once

#include "engine/core/types.h"

// Runs for curSeat while decided is clear; answers true when the seat's void and the top
// trumps were there (the long-fit group then ends, whether or not a card was fixed).
bool secondModuleVoidSuitRules(Flag& decided);
