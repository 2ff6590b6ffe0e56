// Whether the seat under the cursor and its partner hold the three top honours of a suit.
#pragma once

#include "engine/core/types.h"

// True when exactly three of the top three cards of curSeat and the top three of its partner
// in the suit (chosenSuit with useChosen, else curSuit) are the queen or higher, so the side
// holds the ace, king and queen however they are split; then holds := 1. curSuit is kept.
bool ourSideHoldsAceKingQueen(bool useChosen, Flag& holds);
