// The declaring side's card choice: turns the suit a play rule has named into the card the
// seat plays, and may overrule the rule on the way.
#pragma once

#include "engine/core/types.h"

// The named suit is chosenSuitMemo (leadMemo when a defender calls). decided is the caller's
// flag: set when the card is in chosenSuit and chosenCardIndex, clear when no rule decided.
// curSuit is put back to its value on entry except on the exits that leave at once.
void chooseDeclarerSideCard(Flag& decided);
