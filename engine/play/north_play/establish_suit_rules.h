// North's declarer rules on the suit its play marks for establishing (establishSuit) in a suit
// contract: cash, duck, unblock or finesse in it, or draw trumps first.
#pragma once

#include "engine/core/types.h"

// Runs while `decided` is clear; it always ends decided once it reaches its last rule (the top
// card of the suit to establish). The choice is left in chosenSuit and chosenCardIndex.
void northEstablishSuitRules(Flag& decided);
