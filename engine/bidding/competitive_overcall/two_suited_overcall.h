// The notrump overcall that shows two suits, for weak and strong two-suiters.
#pragma once

#include "engine/core/types.h"

// Makes the two-suited notrump overcall when the hand and the agreed cue-bid conventions call
// for it and sets `decided`; otherwise makes no call and leaves `decided` as it was.
void twoSuitedOvercall(Flag& decided);
