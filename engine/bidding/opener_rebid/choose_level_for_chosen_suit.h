// The level of the suit the opener's rebid chose in competition, or notrump, the cue bid of
// their strain, a double, or a pass in its place.
#pragma once

#include "engine/core/types.h"

// Clears `pass` at entry. On return: `decided` with `strain` at newBidLevel for the caller to
// bid; `pass` for a pass; `doubled` after a penalty double recorded here (the caller finishes
// its bookkeeping). A responsive double is recorded here with its alert set.
void chooseLevelForChosenSuit(Flag& decided, Flag& pass, Flag& doubled, char& strain);
