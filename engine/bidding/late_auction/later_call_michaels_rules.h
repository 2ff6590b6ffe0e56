// A later call in a competitive auction in which our side has shown two suits over the
// opponents (a Michaels cue bid or another two-suited defence): penalty doubles, slam moves,
// game or slam in our highest suit, 3NT with their suit stopped, or a pass.
#pragma once

#include "engine/core/types.h"

// Sets `decided` on every path. A double is made here; otherwise `passWanted` asks for a pass,
// or `strain` (with newBidLevel where a rule names a level) is left for the caller's bid; a
// strain left as it was means the caller bids nothing.
void laterCallMichaelsRules(Flag& decided, Flag& passWanted, char& strain);

// Shortness in the other major of our recorded suit: after our hearts, a void or the first
// singleton in spades; after our spades, a heart void, or the first singleton in either major.
bool shortInOtherMajor();
