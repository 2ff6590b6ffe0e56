// Dummy's card when East or West declares and dummy plays third: declarer led from the closed
// hand, the second hand has played, and declarer chooses dummy's card.
#pragma once

#include "engine/core/types.h"

// Runs dummy's rules in order; the first that commits leaves the card at the cursor (curSuit,
// curCardIndex) with decided set. Two rules hand the choice back without a card: they set
// handOver, and the caller goes straight to its final card choice. When no rule of its own
// decides, dummy's fallback rules choose. Both flags are cleared at entry.
void eastWestDummyPlay(Flag& decided, Flag& handOver);
