// The defender's lead in notrump when its seat has started a planned suit: go on with the
// side's planned suit, cash, duck or switch, reading partner's signals (normal, or reversed
// under "myRevSignF"). One rule before them cashes the opening-lead suit's master early.
#pragma once

#include "engine/core/types.h"
#include "engine/play/notrump/lead_terms.h"

// Runs the rules in order while the caller's decided flag is clear; the choice is in
// chosenSuit and chosenCardIndex.
void notrumpDefencePlannedSuitRules(Flag& decided, const NotrumpLeadTerms& t);
