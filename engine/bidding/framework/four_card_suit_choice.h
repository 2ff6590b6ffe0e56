// Suits to name when the hand has no long suit of its own: a four-card suit in a fixed
// preference order, and the answer of a seat whose side opened at the one level, often over an
// opponent's call (2NT, a new suit, a forcing 1NT, or an ACOL jump shift).
#pragma once

#include "engine/core/types.h"

// A four-card suit by the preference order after the reference bid (the opponents' last bid
// when useTheirBid, else ours); ' ' when none. decided := 0, then 1 when a suit is chosen.
char chooseFourCardSuit(bool useTheirBid, Flag& decided);
// The strain of the new suit or notrump; decided := 1 when chosen (the caller makes the call).
// One path sets keepContractMark instead.
void contestedNewSuitOrNotrump(Flag& decided, char& strain);
