// The shared rules of a side's fourth call after a suit start: responder's second bid by
// strength and fit while our side has named no suit, run by the driver, the main rules and the
// closing rules. The block chooses; the caller makes the call.
#pragma once

#include "engine/core/types.h"

// decided 1 on return: a call is chosen, its level in newBidLevel and its strain in `strain`
// ('t' notrump); with keepContractMark set it is no bid. With decided already 1 on entry only
// the closing step runs. decided 0: the block found no call.
void fourthCallSharedRules(Flag& decided, char& strain);
