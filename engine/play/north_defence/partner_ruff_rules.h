// The defence's rules after the block on the suit of the last trick: partner's ruffs, leads
// towards partner's recorded suit or discard, and trump leads through a dummy void in a side
// suit.
#pragma once

#include "engine/core/types.h"
#include "engine/play/north_defence/defence_terms.h"

void partnerRuffRules(DefenceTerms& terms, Flag& decided);

// The suit left for partner to ruff (suitLeftForPartnerRuff): give the ruff, cash a master
// first, or mark the suit; curSuit is left at the ruff suit or the suit of the last trick.
void partnerRuffLeadRules(Flag& decided);
