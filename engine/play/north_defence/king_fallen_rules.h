// The defence's rules once the opening-lead suit has been led twice, its king falling to the
// defenders' top cards, and the seat on lead was dealt length in it: a doubleton, partner's
// ruff, a cash, or the suit again with the right card.
#pragma once

#include "engine/core/types.h"
#include "engine/play/north_defence/defence_terms.h"

// True when the rules on partner's recorded suit are to be skipped (the signal suits cleared).
bool openingKingFallenRules(DefenceTerms& terms, Flag& decided);
