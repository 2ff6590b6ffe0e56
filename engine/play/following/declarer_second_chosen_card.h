// The declaring side's second hand, second rule group: the card the driver chose in advance
// (ewCardChosenFlag), notrump's first trick, and king or queen holdings beside partner's
// honours.
#pragma once

#include "engine/play/east_west/play_context.h"
#include "engine/play/following/declarer_second_terms.h"

// Tries the rules in order with curSuit the suit led; true when one ended the rule set (the
// decided flag says whether a card was chosen). curSuit is the suit led again on false.
bool declarerSecondChosenCardRules(PlayContext& ctx, const SecondHand& h);
