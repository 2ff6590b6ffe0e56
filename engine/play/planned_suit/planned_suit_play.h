// The declaring side's play of a planned suit in a suit contract: the last step of the suit
// decider, choosing the card of the seat under the cursor (curSeat) from the state of the
// trumps and the plan that earlier tricks left in the record.
#pragma once

#include "engine/core/types.h"

// The card of curSeat: chosenSuit and chosenCardIndex with decided set when a rule decides.
// Plan notes for later tricks (planSuit, planSeat, planFlag, chosenSuitMemo, playMemoI and the
// plan flags) are written by the rules that lay them, also when the card stays open.
void playDeclarerSuitFromPlan(Flag& decided);
