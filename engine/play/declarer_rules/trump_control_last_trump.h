// The declaring side's trump-control rules once the opponents hold a single trump: draw it or
// leave it out, cash a side master while partner ruffs, crossruff, carry on with a suit planned
// earlier, and in slams the first plays towards dummy's long suit.
#pragma once

#include "engine/core/types.h"

// Tried after the short-fit rules while the decided flag is clear. Some rules write a card
// choice without deciding and leave it for the slam rules and the later steps. lastWinner is
// the suit of the last trick's winning card; curSuit ends there.
void lastTrumpOutRules(Flag& decided, Suit lastWinner);
