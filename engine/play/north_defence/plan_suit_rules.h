// The defence's rules on its own plan suit, a trump through dummy's long suit, a side
// singleton after a lead of the two, dummy's long suit, partner's jack lead and the reading of
// partner's suit-preference lead after both opponents ruffed.
#pragma once

#include "engine/core/types.h"
#include "engine/play/north_defence/defence_terms.h"

// atPlanSuit starts at the rule that leads the plan suit (defencePlanSuit), as the rules after
// partner's opening lead ask at the third trick.
void planSuitRules(DefenceTerms& terms, Flag& decided, bool atPlanSuit = false);

// The card led to the last trick read as suit preference (both opponents ruffed it): leads the
// suit it asks for when that pays. curSuit is left at the suit asked for or the last-won suit.
void followSuitPreferenceOfLastLead(Suit lastWon, Flag& decided);
// The last trick was won with a trump on the seat's own opening-lead suit (a side suit), which
// the earlier rules left in chosenSuit.
bool openingSuitChosenAfterRuff(Suit lastWon);
