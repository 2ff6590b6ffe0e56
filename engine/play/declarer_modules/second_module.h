// The second rule module of the declaring side's lead in a suit contract: the trump-control
// rules of the Advanced level and the slam plans of declarer (end-plays, cashing, ruffs in the
// short hand and long suits to establish).
#pragma once

#include "engine/core/types.h"

// Runs the module for curSeat (declarer or dummy on lead) while decided is clear; with decided
// set on entry it only puts curSuit on the last trick's suit. A rule that settles the card
// leaves it in chosenSuit and chosenCardIndex and sets decided, or hands the decision to
// another rule set. Returns the final value of decided.
Flag declarerSecondModule(Flag& decided);
