// The card in the first suit the seat holds that both opponents are out of: cash it, duck it to
// partner, or at the twelfth trick of a trump contract ruff with the master trump instead.
#pragma once

#include "engine/core/types.h"

// Sets decided when it chooses (chosenSuit, chosenCardIndex); curSuit is kept. Nothing is
// chosen when no such suit exists.
void chooseCardInSuitByTrick(Flag& decided);
