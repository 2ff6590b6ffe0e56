// The commit at the end of every decision of North's tree: the card the rules chose, or the
// card the commit chooses itself when none did, goes to the cursor and is recorded.
#pragma once

#include "engine/core/types.h"

// decided is the tree's decided flag, the answer in chosenSuit and chosenCardIndex. Leaves the
// cursor on the card (curSeat = savedLeadSeat, curSuit, curCardIndex) and records it with
// recordCardToPlay. The card is always one the seat holds and may play. Returns the flag.
Flag playNorthChosenCard(Flag& decided);
