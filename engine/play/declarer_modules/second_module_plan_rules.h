// The second declarer module's plan rules on a long trump fit early in the play: the side's
// plan in the suit just led goes on from the seat with trumps, and the low card or the top card
// goes towards partner's long or ace-headed suit.
#pragma once

#include "engine/core/types.h"

// Runs for curSeat after the long-trump rules while decided is clear; decided is set when a
// rule fixes the card. True when a rule fixed the card or ended the group (a rule that hands
// trumps to the chooser ends it whether or not the chooser finds a card): the module then goes
// on to its closing groups, past the late plan rules.
bool secondModulePlanRules(Flag& decided);
