// The declaring side's notrump lead rules built on the honour structure of a suit, run after
// the suit-development rules; when no honour-structure suit is found, a set of fallbacks.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Where the choice goes when these rules leave it undecided.
enum class HonourStructureExit {
    TopCard,       // no rule passed it on: the top card of the chosen suit
    RunningSuits,  // on to the running-suit and exit rules
    End,           // the whole choice ends undecided
};

// Tries the rules in order while `decided` is clear.
HonourStructureExit firstLeadHonourStructureRules(Suit lastTrickSuit, std::int32_t tricks,
                                                  bool declarer, Flag& decided);
