// The trump plan: whether the seat to play (curSeat) plays a trump now, and which one: draw
// from the top, lead low towards partner, unblock, keep the master, or give up trumps for a
// side suit the rules name.
#pragma once

#include "engine/core/types.h"

// Clears decided and sets it when a rule chooses the card (chosenSuit, chosenCardIndex).
// curSuit is left at trumps or at the suit a rule played; the plan notes it writes
// (planSuit, planSeat, planFlag, playMemoI, playRuleFlagA to C, chosenSuitMemo and the
// named-suit flag) last for the deal.
void planTrumpPlay(Flag& decided);
