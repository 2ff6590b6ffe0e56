// The declaring side's second hand, third rule group: ruffing or discarding when the seat
// cannot follow, the gate for top cards touching partner's short holding, and the honour and
// trump rules after it.
#pragma once

#include "engine/play/east_west/play_context.h"
#include "engine/play/following/declarer_second_terms.h"

// Tries the rules in order with curSuit the suit led; true when one ended the rule set (the
// decided flag says whether a card was chosen). curSuit is the suit led again on false.
bool declarerSecondRuffRules(PlayContext& ctx, const SecondHand& h);
