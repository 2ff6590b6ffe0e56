// The sixth call's continuations after our side has shown two suits, or a notrump bid at the
// two or three level: preferences, notrump, a return to our suit, and the replies to partner's
// 4NT or 4C ask. It makes no call: it fills the caller's strain and flags, and may set
// newBidLevel.
#pragma once

#include "engine/core/types.h"

// The first rule that applies ends the routine. A rule that chooses a call sets `decided` and
// the strain; a rule that wants a pass sets `passWanted`; with no rule applying `passWanted` is
// set. The flags are only ever set, never cleared. The caller passes when `passWanted` is set
// or the strain still names nothing, and otherwise bids the strain.
void sixthCallContinuationRules(Flag& decided, Flag& passWanted, char& strain);
