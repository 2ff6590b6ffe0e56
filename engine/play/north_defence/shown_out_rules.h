// The section of the defence's lead rules that follows the main block: a second-trick rule
// after partner's lead, then the rules once an opponent has shown out of the opening-lead suit.
#pragma once

#include "engine/core/types.h"
#include "engine/play/north_defence/defence_terms.h"

void shownOutRules(DefenceTerms& terms, Flag& decided);

// The first suit (other than curSuit with skipCurrent) in which the seat holds the master.
// chosenSuit.
bool pickSuitWithMaster(bool skipCurrent);
