// The second declarer module's rules for a long trump fit early in the play: the king second
// opposite the seat's jack, low towards partner's bare trump honour, the seat's own trump plan,
// the early plays for ruffs, establishment and partner's long suit, the trump above the lowest
// for ruffs, the trumps with a suit to cash, and the plays of a seat void in a side suit.
#pragma once

#include "engine/core/types.h"

// Runs for curSeat at the Advanced level in the first five tricks on a fit of ten or more
// trumps while the side plans trumps; decided is set when a rule fixes the card. Answers true
// when the plan rules that follow may still run (group entered, no rule ended it, no card
// fixed).
bool secondModuleLongTrumpRules(Flag& decided);
