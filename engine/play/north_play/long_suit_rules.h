// North's declarer rules on the long suit in a suit contract: establish the long suit the hand
// evaluation picks, or else cash, cross or hand over to the cashing rules.
#pragma once

#include "engine/core/types.h"

// Runs while `decided` is clear; a decision leaves the suit in chosenSuit and the card in
// chosenCardIndex.
void northLongSuitRules(Flag& decided);
