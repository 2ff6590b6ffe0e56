// North's declarer switch rules: with North's side declaring, whether to go on with the suit of
// the plan (usually its top card), switch to trumps, or switch to another suit the plan or the
// holdings call for, before the play driver's fallback modules. Some rules arm a plan for the
// next trick; the closing checks withdraw a decision that would let the opponents set the
// contract.
#pragma once

#include "engine/core/types.h"

// The choice is left in chosenSuit and chosenCardIndex with the decided flag set, or the flag
// stays clear. curSuit is left on the plan suit, trumps or where the last chooser left it.
void northDeclarerSwitchRules(Flag& decided);
