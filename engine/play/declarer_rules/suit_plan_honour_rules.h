// The declaring side's suit plan, its rules on the honour suit itself: the suit the opponents
// hold an honour in, the suit the pickers offer instead, and the plan notes of earlier tricks.
#pragma once

#include "engine/core/types.h"

// The values the suit plan read on entry.
struct SuitPlanHonourEntry {
    Suit honourSuit = kNoSuit;  // the suit the opponents hold an honour in
    Suit winnerSuit = kNoSuit;  // the suit of the card that won the last trick
    bool declarer = false;
    int tricks = 0;  // completed tricks
};

// The rules on the honour suit. True when the plan stops here (decided, or a rule that ends
// the plan); false when its closing rules follow.
bool suitPlanHonourRules(const SuitPlanHonourEntry& e, Flag& decided);
