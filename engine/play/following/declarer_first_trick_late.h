// Dummy's card to the opening lead when East or West declares, second half: the later honour
// rules, the rules that work with the card chosen in advance, and the closing trump rule.
#pragma once

#include <cstdint>

#include "engine/play/east_west/play_context.h"

// The later honour rules with curSuit the suit led; longest is dummy's strictly longest suit
// (0 on a tie) and longestHeld the acting hand's count of it. Ends with the closing trump
// rule whenever no card is decided.
void eastWestFirstTrickLateRules(PlayContext& ctx, std::int32_t longest, int longestHeld);

// Trump contracts, no card decided yet: with a high card led and a weak short suit elsewhere,
// the king over partner's ace of the suit of the card winning.
void eastWestFirstTrickClosingTrumpRule(PlayContext& ctx);
