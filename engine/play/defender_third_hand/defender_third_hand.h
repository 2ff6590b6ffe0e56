// The card of an East-West defender third to play after partner's lead. With dummy still to
// play the rule set decides with dummy's holding in view; once dummy has played only the
// opening rules run here.
#pragma once

#include "engine/core/types.h"

// decided is the caller's flag, clear on entry. On return either it is set with the card at
// the cursor (curSeat, curSuit, curCardIndex), or it is clear and the caller chooses.
void eastWestDefenderPlay(Flag& decided);
