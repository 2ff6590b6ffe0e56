// The defence's block on going on with the suit of the last trick: a gate on dummy's holding
// and the seat's winner, then rules that continue the suit, switch to a singleton, an unbid
// suit or a trump, or mark the suit to avoid; it ends with the partner's-suit rules.
#pragma once

#include "engine/core/types.h"
#include "engine/play/north_defence/defence_terms.h"

void lastSuitRules(DefenceTerms& terms, Flag& decided);

// The second half of the block, reached when no earlier rule of it decided or left it.
// thirdNoSuit: the third trick with no suit recorded for partner.
void lastSuitClosingRules(DefenceTerms& terms, Flag& decided, bool thirdNoSuit);
