// North's declarer rules on the suit the bidding marked for the declaring side in a suit
// contract: lead it, cross in it, cash it or duck it.
#pragma once

#include "engine/core/types.h"

// Runs while `decided` is clear. When nothing applies curSuit is left on the suit that won the
// last trick.
void northMarkedSuitRules(Flag& decided);
