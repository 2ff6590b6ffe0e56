// The declaring side's trump leads at the Advanced level in a suit contract, run by North's
// early declarer rules: lead a trump, cash a long suit, or give up the trump plan.
#pragma once

#include "engine/core/types.h"

// Runs while `decided` is clear and works from curSuit as the caller left it. A lead of a trump
// is the seat's top trump (chosenSuit := trumps, chosenCardIndex := 1). May clear
// playRuleFlagB and chosenSuitMemo without deciding, and write chosenSuitMemo when it cashes.
void advancedTrumpLeadRules(Flag& decided);
