// The defence's rules on partner's bid suit, the aces and ace-king suits to cash and the suit
// partner has echoed, run near the end of the defence's lead rules.
#pragma once

#include "engine/core/types.h"

// May change the caller's target suit (a suit the later rules avoid or aim at). The decision
// is left in the flag, chosenSuit and chosenCardIndex; curSuit ends at the last trick's suit
// unless a trump lead was chosen.
void northDefenceLeadSuitRules(Suit& targetSuit, Flag& decided);
