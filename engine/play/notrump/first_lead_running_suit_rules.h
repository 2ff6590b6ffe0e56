// The declaring side's notrump lead rules where the earlier rules meet: cash a suit the leader
// holds entirely, read the opponents' strong two clubs, exit, continue the remembered and planned
// suits, follow North's plan, and at the Advanced level the plan rules of its own.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Tries the rules in order while `decided` is clear; a decision leaves the card in chosenSuit
// and chosenCardIndex. curSeat is the leader, curSuit as the earlier rules left it.
void firstLeadRunningSuitRules(Suit lastTrickSuit, std::int32_t tricks, bool declarer,
                               Flag& decided);
