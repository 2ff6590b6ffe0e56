// The rebid rules of a side's fourth call after a suit start: slam tries and ace asks, raises
// to game and slam, competitive bids over the opponents' game, new suits, preferences and
// passes. The block chooses; the driver makes the call.
#pragma once

#include "engine/core/types.h"

// callChosen: a call is chosen (level in newBidLevel, strain in `strain`). passWanted: the
// driver passes. callMade: the block made the call itself and the driver returns. The block
// skips every rule once callChosen or passWanted is set and never clears them.
void fourthCallRebidRules(Flag& callChosen, Flag& passWanted, Flag& callMade, char& strain);
