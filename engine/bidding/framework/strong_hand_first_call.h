// The first call of a strong or very shapely hand after the opponents have opened: a jump to
// game or slam in a long suit, a simple or jump overcall in a major, the 4NT two-suiter, or a
// double.
#pragma once

#include "engine/core/types.h"

// Writes newBidLevel and the strain and sets decided for a bid (the caller makes it); doubles
// are recorded here. Leaves decided unchanged when no rule applies.
Flag firstCallStrongHandRules(Flag& decided, char& strain);
