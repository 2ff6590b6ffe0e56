// The declaring side's suit choice in notrump when the seat on lead has plan notes from earlier
// tricks: the noted plan followed up, the planned suit's exits and crossings, the long suit
// set up through the side's card rules, and the closing rules. planMade is set when the plan
// from the side's notes was recorded without a card; stopLead asks the caller to go on with
// its memo-suit rules. The decided flag is set when a rule chose.
#pragma once

#include "engine/core/types.h"

void chooseNotrumpSuitPlay(Flag& decided, Flag& planMade, Flag& stopLead);

// The planned suit's exits and crossings, the long-suit establishment and the closing rules,
// tried after the noted plan has decided nothing.
void notrumpPlanSuitRules(Flag& decided);
