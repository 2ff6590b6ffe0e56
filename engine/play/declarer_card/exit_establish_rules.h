// The declaring-side card choice's exit and establishment rules for the named suit: cash the
// established suits, lead towards honour combinations, set up the long suit, draw the last
// trumps, and at the Advanced level follow the plan suit and the marks of the opponents'
// voids; they hand over to the ruff, holding and exit rules.
#pragma once

#include "engine/play/declarer_card/card_choice_state.h"

// Runs while the choice is undecided with a suit named (chosenSuitMemo above 0).
void exitAndEstablishmentRules(DeclarerCardChoice& c);
