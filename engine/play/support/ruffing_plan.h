// The lead once both opponents of the seat under the cursor (curSeat) have shown out of a suit:
// cash the named suit when trumps are drawn (or in notrump); with trumps out, cash a side suit
// the opponents' voids make safe, or lead one for partner to ruff.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// suitNamed: a suit both opponents of curSeat are marked void in. Sets decided when it chose a
// card (chosenSuit, chosenCardIndex; curSuit is left on the suit, the caller restores it).
void playRuffPlan(std::int32_t suitNamed, Flag& decided);
