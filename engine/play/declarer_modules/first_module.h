// The first rule module of the declaring side's lead in a suit contract: the last tricks, the
// trumps that carry the contract, the last side suits, the slam trump rules and the plans kept
// from earlier tricks.
#pragma once

#include "engine/core/types.h"

// Runs the module for curSeat (declarer or dummy on lead). A rule that settles the card leaves
// it in chosenSuit and chosenCardIndex and sets decided; the final value of decided is
// returned. A rule may hand the decision to another rule set, which then answers itself.
Flag declarerFirstModule(Flag& decided);
