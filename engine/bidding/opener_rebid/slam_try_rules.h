// The slam-going call of a side that has found its suit: Blackwood, a cue bid of a first-round
// control, a double of the opponents' call, a sign-off or a jump to game in our suit, or no
// bid.
#pragma once

#include "engine/core/types.h"

// Clears `noBid` at entry and always ends with `decided` set. The ace ask writes its own level
// and strain; a cue bid writes the strain; a double is made and counted here (the call is then
// complete); a bid writes newBidLevel and `strain`; `noBid` asks the caller to pass.
void slamTryAfterKingRule(Flag& decided, Flag& noBid, char& strain);
