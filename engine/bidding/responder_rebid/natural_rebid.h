// The natural rebid of a side's fourth call: support for partner's suit, a suit already bid
// again, the longest suit, notrump, the fourth suit or a pass, with its level.
#pragma once

#include "engine/core/types.h"

// Chooses the natural call for the acting seat. strain := the strain chosen ('b' none) and
// newBidLevel := its level ('1' the cheapest legal); decided := 1 when the call is settled,
// with keepContractMark set when it is a pass. decided is never cleared. curSuit is left on
// the suit of our side's last call. The caller makes the call.
void chooseNaturalRebid(Flag& callChosen, char& strain);
