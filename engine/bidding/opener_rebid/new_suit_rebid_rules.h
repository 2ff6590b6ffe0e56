// Showing a new suit after the side's first bid: the four-card suit to show beside a longer
// suit already bid, the reverse or the jump shift it becomes, the game-forcing jump shift in a
// chosen strain, and the short side suit of a help-suit game try.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Picks spades, else hearts, else diamonds as a four-card suit beside a longer suit bid
// (`found`, `strain`; 0 and 'b' when none), then asks reverseOrJumpShiftRule; `decided` tells
// whether the caller is to bid it. May write newBidLevel and the reverse marks.
void spadeSuitPreferenceRule(Flag& found, Flag& decided, char& strain);

// How the new suit `strain` is shown: 1 for a reverse at the two level (with the reverse
// marks and alert), else 0; sets `decided` when the suit is to be bid, at the caller's level
// unless a jump shift writes one.
std::int32_t reverseOrJumpShiftRule(Flag found, Flag& decided, char strain);

// The game-forcing jump shift in `strain`: both flags set, the level one above the current
// call over a lower strain, two above otherwise.
void makeJumpShiftBid(Flag& decided, Flag& second, char strain);

// A three- or four-card side suit for a help-suit game try: 1 with its letter in `strain`
// (and the Weak[help] Suit alert), 0 with `strain` unchanged when none.
std::int32_t chooseSmallSideSuit(char& strain);
