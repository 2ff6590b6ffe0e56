// Where the fifth call's last group turns: partner's jump shift that the hand supports goes to
// the jump-shift chain; every other hand to the strong jump-shift rebids and the hand-over.
#pragma once

#include "engine/bidding/fifth_call/fifth_call_context.h"

// Partner's jump shift, no cue bid yet, and support for it (four cards, three in a major
// without Acol, three to the jack in a minor) or a suit of seven; with our strong two at the
// three level, Benjamin twos read the right way round.
bool jumpShiftChainApplies(const FifthCallContext& ctx);
