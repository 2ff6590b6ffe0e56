// Fourth-hand play: the card of the seat that plays last to a trick, once the driver's early
// rules have not decided, whether the seat is declarer, dummy or a defender.
#pragma once

#include "engine/play/east_west/play_context.h"

// Tries the fourth-hand rules in order and, when none ends the rule set, plays the card the
// driver marked in advance. On return the decided flag says whether a card is at the cursor.
void eastWestFourthHandPlay(PlayContext& ctx);
