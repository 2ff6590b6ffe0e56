// North's declarer rules on the suit of the current play plan (planSuit) in a suit contract:
// go on with the plan, cash or cross in it, or end the plan.
#pragma once

#include "engine/core/types.h"

// Runs while `decided` is clear; many rows end the plan (planSeat, planSuit and planFlag
// cleared) as they decide. The choice is left in chosenSuit and chosenCardIndex.
void northDeclarerSuitRules(Flag& decided);

// The first side suit where the seat holds a king or ace doubleton facing partner's K-x-10-x or
// A-x-10-x, the queen out, with trumps in both hands and partner's queen third in trumps:
// chosenSuit and planSuit := it, planSeat := the seat, planFlag := 0. curSuit is put back.
bool planDoubletonHonourSuit();
