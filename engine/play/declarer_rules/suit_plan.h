// The declaring side's plan for a long suit in which the opponents still hold an honour, in a
// suit contract or in notrump.
#pragma once

#include "engine/core/types.h"

// The seat under the cursor (curSeat) plays on the suit in chosenSuit, which the caller's
// findSuitOpponentsHoldHonour has just answered. decided is set with chosenSuit and
// chosenCardIndex when a rule chooses the card; plan notes for later tricks (playMemoI, the
// plan flags, chosenSuitMemo) are written by the rules that lay them. curSuit is left where
// the rules moved it.
void planDeclarerSuitPlay(Flag& decided);
