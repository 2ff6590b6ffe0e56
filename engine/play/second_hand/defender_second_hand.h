// A defender's card when East or West defends and plays second to a trick: after declarer's
// lead the defender's own cascade, after dummy's lead the rules for the seat between dummy
// and declarer.
#pragma once

#include "engine/play/east_west/play_context.h"

// curSuit is set to the suit led; the decided flag comes in clear. On return the decided flag
// says whether a card is at the cursor (curSeat, curSuit, curCardIndex).
void eastWestDefenderSecondHand(PlayContext& ctx);

// The defender's card after dummy's lead, the seat between dummy and declarer. Called by
// eastWestDefenderSecondHand; the decided flag as there.
void eastWestDefenderSecondHandLate(PlayContext& ctx);
