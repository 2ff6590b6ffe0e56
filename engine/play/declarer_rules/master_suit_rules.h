// The declaring side's master-suit rules in a suit contract: in the middle and end of the
// hand, run a suit in which the two hands hold the honours, choose between the two long suits
// of the seat's two-suiter, cash a side master while partner ruffs, or lead towards partner's
// void.
#pragma once

#include "engine/core/types.h"

// The seat under the cursor (curSeat) chooses its card: chosenSuit and chosenCardIndex with
// the decided flag set when a rule decides. Nothing happens when the flag is set on entry.
void northDeclarerMasterSuitRules(Flag& decided);
