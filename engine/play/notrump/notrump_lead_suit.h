// The declaring side's lead in notrump, declarer or dummy on lead: a noted plan first, then the
// first lead rules. Sets the decided flag when a rule chose; chosenSuit and chosenCardIndex name
// the card.
#pragma once

#include "engine/core/types.h"

void chooseNotrumpLeadSuit(Flag& decided);
