// The responder's negative double (or penalty pass) after partner's opening and an overcall,
// and the fifth call of a side in a competitive auction.
#pragma once

#include "engine/core/types.h"

// decided := 0 first. The negative double is recorded here (decided 1); the penalty pass sets
// decided and keepContractMark (the caller records the pass); otherwise nothing is decided.
void negativeDoubleRules(Flag& decided);

// The fifth call in competition: notrump, a pass, a raise, an ace ask or a major. The call is
// recorded here when decided is set; decided 0 leaves it to the caller.
void fifthCallCompetitiveRules(Flag& decided);
