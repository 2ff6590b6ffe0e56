// The defence's block on partner's recorded suit (the suit partner showed in the play), run
// while the seat on lead still holds it: aces, a trump through a void dummy, partner's suit
// with the right card or a signal, honour switches, masters, and trump leads.
#pragma once

#include "engine/core/types.h"
#include "engine/play/north_defence/defence_terms.h"

// True when its trump lead against dummy's void in partner's suit decided: the closing rules
// then start at their marker rule with the trump suit current.
bool partnerSuitRules(DefenceTerms& terms, Flag& decided);

// The second half of the block, from the seat's third-trick K-J-x against dummy's Q-x-x on.
void partnerSuitClosingRules(DefenceTerms& terms, Flag& decided);
