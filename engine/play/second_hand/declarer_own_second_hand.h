// Declarer's own card when East or West, as declarer, plays second to a defender's lead: the
// remembered plans, ruffs and discards, then following suit. curSuit is the suit led at entry.
#pragma once

#include "engine/play/east_west/play_context.h"

// Clears nothing: the caller passes the flag clear. On return the flag says whether a card is
// at the cursor (curSeat, curSuit, curCardIndex).
void eastWestDeclarerOwnSecondHand(PlayContext& ctx);
