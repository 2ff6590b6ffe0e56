// The acting side's next call in a contested auction after partner's take-out double, partner's
// suit over the opponents, or partner's pass: a penalty double, a cue bid of their suit, notrump
// with a stopper, a raise of partner's suit, a new suit, or a pass recommended to the caller.
#pragma once

#include "engine/core/types.h"

// Chooses the call. decided is read on entry (a caller that has already chosen keeps its bid
// and is never doubled for), passWanted and doubleMade are cleared by the caller. A bid sets
// decided and strain, with the level in newBidLevel ('1' the cheapest legal level); the caller
// makes it. A pass is recommended through passWanted. A penalty double is recorded here and
// sets doubleMade.
void takeoutResponseRules(Flag& decided, Flag& passWanted, Flag& doubleMade, char& strain);

// Our side's last call is a major in which the hand holds three or more cards.
bool holdsThreeInOurLastCallMajor();
