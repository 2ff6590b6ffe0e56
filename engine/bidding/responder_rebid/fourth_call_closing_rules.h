// The closing rules of a side's fourth call after a suit start, for weak and moderate hands:
// preference, a long suit again, notrump over partner's 1NT or 2NT, new suits, fourth suit
// forcing, penalty and competitive doubles, and the hand-over after partner's 2NT.
#pragma once

#include "engine/core/types.h"

// callChosen: a call is chosen (level in newBidLevel, strain in `strain`). callMade: the block
// made the call itself and the driver returns. The block may also set keepContractMark, which
// the driver reads after it returns.
void fourthCallClosingRules(Flag& callChosen, Flag& callMade, char& strain);
