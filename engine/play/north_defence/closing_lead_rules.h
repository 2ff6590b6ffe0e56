// The closing rules of the defence's lead in a suit contract: partner's bid suit, the suit the
// side has planned, dummy's singletons, the partner's-suit and target-suit rules, aces against
// dummy's singletons, partner's ruffs and the seat's singleton lead.
#pragma once

#include "engine/core/types.h"
#include "engine/play/north_defence/defence_terms.h"

// With atMarker the rules start at the marker rule, curSuit as the caller left it.
void closingLeadRules(DefenceTerms& terms, Flag& decided, bool atMarker);
