// The partnership's next call after a reverse: a rebid or raise of a suit, a jump, notrump,
// the fourth suit, a Blackwood ask, or no bid.
#pragma once

#include "engine/core/types.h"

// Writes 'b' into `strain` and bidDecidedFlag := 1 at entry; a rule that fires writes the
// strain and, in most rules, newBidLevel (the others bid at the caller's level). A strain left
// at 'b' is no decision; keepContractMark asks for no bid.
void chooseSuitContinuation(char& strain);

// The jump in the longest suit ('t' on a shared length): one level above the current call,
// two over a higher strain, game-forcing, marked as a jump bid in a suit of ours or as a jump
// shift in a new one. Sets no decided flag.
void jumpInLongestSuit(char& strain);
