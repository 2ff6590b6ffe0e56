// The declaring side's opening-trick rules in a suit contract at the Advanced level: in the
// first three tricks, with nine or more trumps and a side suit noted for the plan, the first
// side suit to attack (unblock an ace-king doubleton, lead a singleton towards partner's long
// suit, cash the suit of the last trick, or lay a plan for dummy's long suit).
#pragma once

#include "engine/core/types.h"

// The seat under the cursor (curSeat) chooses its card: chosenSuit and chosenCardIndex with the
// decided flag set when a rule decides; some rules only lay plan notes for the later rules.
// Nothing happens when the flag is set on entry.
void northDeclarerOpeningTrickRules(Flag& decided);
