// The card of an East-West defender third to play after partner's lead and dummy's card.
#pragma once

#include "engine/core/types.h"

// decided is the caller's flag, clear on entry. On return either it is set with the card at
// the cursor (curSeat, curSuit, curCardIndex), or it is clear and the caller chooses.
void eastWestDefenderAfterDummy(Flag& decided);

// The second rule block after dummy's card, at the end of eastWestDefenderAfterDummy: win over
// dummy's card, duck, unblock or signal. decided as above.
void eastWestDefenderAfterDummyLate(Flag& decided);
