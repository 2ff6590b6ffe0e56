// The second declarer module's rules for a long trump fit early in the play: the king second
// opposite the seat's jack, a low card towards partner's queen-second long suit, the top trump
// when the right-hand opponent is out, and the top trump before partner's ruff.
#pragma once

#include "engine/core/types.h"

// Runs for curSeat at the Advanced level in the first five tricks on a fit of ten or more
// trumps while the side plans trumps; decided is set when a rule fixes the card. Answers true
// when the plan rules that follow may still run (group entered, the seat's own trump plan not
// taken, no card fixed).
bool secondModuleLongTrumpRules(Flag& decided);
