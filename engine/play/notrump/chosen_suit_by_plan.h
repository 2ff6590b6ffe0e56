// The declaring side's chosen notrump suit played by the plan, the auction and the last trick:
// cash or lead low in it, follow a recorded plan, switch to partner's suit, or hand over to the
// declaring side's card rules. With it, three small pieces the lead choice shares.
#pragma once

#include "engine/core/types.h"

void playChosenSuitByPlan(Flag& decided);
// The cards of the suit (chosenSuit with useChosen, else curSuit) neither side holds nor has
// played number at least partner's count of it.
bool opponentsHoldAsManyAsPartner(bool useChosen);
// Untouched A-x-J of partner's (exactly three unless allowLonger) opposite two or more to the
// ten: chosenSuit := it.
bool findPartnerAceQueenJackSuit(bool allowLonger);
// The planned A-K-Q suit the hand plays: the top from an honour over partner's short holding,
// else the declaring side's card rules. curSuit is kept.
void playEvaluatedHonourSuit(Flag& decided);
