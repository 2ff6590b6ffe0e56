// The first defence lead rules in notrump, for a defender on lead from the second trick on:
// what the opening lead and the first trick showed, a suit partner's bidding asked for, and
// the defence plan.
#pragma once

#include "engine/core/types.h"
#include "engine/play/notrump/lead_terms.h"

// Runs the rules in order with the caller's decided flag; the choice is in chosenSuit and
// chosenCardIndex. A few rules of the second trick run even after an earlier one decided and
// replace its choice.
void notrumpDefenceEarlyRules(Flag& decided, const NotrumpLeadTerms& t);
