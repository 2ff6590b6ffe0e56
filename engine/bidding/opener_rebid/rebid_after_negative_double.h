// The opener's rebid after partner's negative double of the opponents' overcall.
#pragma once

#include "engine/core/types.h"

// Chooses the opener's third call when partner's negative double stands on record
// (auctionCharB is partner's letter): a new suit, notrump with their suit held, a long suit
// with jumps by strength, the cue bid of their suit, partner's double left to stand, or a double
// of their bid. On return `done` says the call was made and recorded here; otherwise
// `passRequested` asks the caller to pass and `decided` to bid `chosenStrain` at newBidLevel.
// With none of them set the caller goes on with its own rules.
void rebidAfterNegativeDouble(Flag& decided, Flag& passRequested, Flag& doubledFlag, Flag& done,
                              char& chosenStrain);
