// The suit to bid when the hand has no natural call: a three-card suit, or a longer one when
// the hand is long in the opponents' suit.
#pragma once

#include "engine/core/types.h"

// Clears decided, then answers 's', 'h', 'c' or 'd' with decided set, or ' ' for no choice.
char threeCardSuitChoice(Flag& decided);
