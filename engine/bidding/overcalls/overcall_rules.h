// The overcall rules: the call of a seat whose side enters an auction the opponents have
// started (a suit, jump or notrump overcall, a Michaels cue bid, a take-out or penalty double,
// or a pass it decides itself).
#pragma once

#include "engine/core/types.h"

// decided tells whether a call was chosen. The caller records it: a bid from newBidLevel and
// bidStrain, a double already recorded here, a pass when keepContractMark is set. A penalty or
// take-out double of their notrump is recorded here in full. Over their one notrump with
// D.O.N.T. agreed the whole call (bid, double or pass) is made here: the answer is then true
// and the caller makes no call of its own.
bool overcallRules(Flag& decided, char& bidStrain);
