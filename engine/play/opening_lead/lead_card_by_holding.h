// The card to lead from the leader's holding in curSuit, by the lead-card table (top of a
// sequence, fourth best, the lowest, an interior card), and the card by length alone.
#pragma once

#include "engine/core/types.h"

// Sets curCardIndex and the flag when the holding gives a lead; leaves the flag clear when
// it gives none (the calling rule goes on).
void leadCardByHolding(Flag& decided);

// The card of curSuit by its length: the top of one or two (remembered as led), the lowest of
// three small (in chosenCardIndex only), else the fourth from four or more, the lowest from
// three. Sets the flag; false for a void.
bool chooseLeadCardByLength(Flag& decided);
