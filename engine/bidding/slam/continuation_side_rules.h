// The side rules of the later-call continuation without a slam ask: for a side that has bid
// several times, a bid in the long suit or the agreed suit, three notrump, four of the agreed
// major, a small slam, an ace ask, or a pass. They choose the call and make none.
#pragma once

#include "engine/core/types.h"

// With `decided` set on entry nothing changes. Otherwise the first rule that applies sets
// `decided` and, for a bid, `strain` (and newBidLevel when it names a level: '1' the cheapest
// legal bid), for an ace ask the ask's strain and level, for a pass `passWanted` as well; the
// caller makes the call. A rule may also return with nothing chosen and both flags clear.
void continuationSideRules(Flag& decided, Flag& passWanted, char& strain);
