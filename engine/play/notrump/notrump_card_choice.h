// The card within a suit already fixed in notrump: playChosenNotrumpSuit for the declaring
// side's chosen suit (chosenSuit), chooseNotrumpCardInSuit for the suit under the cursor
// (curSuit), with one branch for a defender and one for the declaring side. Each answers in
// chosenSuit and chosenCardIndex and sets the decided flag when it chooses.
#pragma once

#include "engine/core/types.h"

// Cash a doubleton master, lead the top of a sequence, unblock, keep a plan with partner, or
// leave the card to the general suit chooser.
void playChosenNotrumpSuit(Flag& decided);
// The card of curSuit for the seat on lead.
void chooseNotrumpCardInSuit(Flag& decided);
