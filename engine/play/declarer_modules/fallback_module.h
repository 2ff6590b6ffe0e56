// The declaring side's fallback lead module in a suit contract: opening rules for finesses,
// long suits missing the ace and trump leads, then the gate between the fallback branches and
// the closing rule that cashes or leads the chosen suit.
#pragma once

#include "engine/core/types.h"

// Runs the module for curSeat (declarer or dummy on lead) with decided clear on entry. A rule
// that settles the card leaves it in chosenSuit and chosenCardIndex and sets decided, or hands
// the decision to another rule set. Returns the final value of decided.
Flag declarerFallbackModule(Flag& decided);
