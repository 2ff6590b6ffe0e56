// The declaring side's first lead rules in notrump: continue a long solid suit or the suit of the
// last trick, and cash the sure tricks when they make the contract. curSeat is on lead and
// curSuit holds the suit of the card that won the last trick.
#pragma once

#include "engine/core/types.h"

void chooseNotrumpLeadSuitFirst(Flag& decided);
