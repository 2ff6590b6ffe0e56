// The declaring-side card choice's plan and cash rules for the named suit: lead towards
// partner's honours, cash the named suit when the contract is safe, follow the side's plan,
// and with trumps drawn switch to the suits of the pattern and exit finders.
#pragma once

#include "engine/play/declarer_card/card_choice_state.h"

// Runs while the choice is undecided with a suit named (chosenSuitMemo above 0); chosenSuit
// and curSuit become the named suit first. Sets c.leaveAtOnce when the named suit is given up
// and the operation ends at once (curSuit left on that suit).
void namedSuitPlanRules(DeclarerCardChoice& c);
