// The defender's lead in notrump after the plan suit and partner's suit: back to partner's
// recorded suit, a switch when partner has shown out, the long suit's second-best card, a lead
// through a passed hand, unblocking a suit partner is running, and partner's first signals
// (normal, or reversed under "myRevSignF").
#pragma once

#include "engine/core/types.h"
#include "engine/play/notrump/lead_terms.h"

// Runs the rules in order while the caller's decided flag is clear; the choice is in
// chosenSuit and chosenCardIndex.
void notrumpDefenceSwitchRules(Flag& decided, const NotrumpLeadTerms& t);
