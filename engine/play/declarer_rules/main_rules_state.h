// The values the declaring side's main rules fix on entry, shared by the files of their rule
// groups.
#pragma once

#include "engine/core/types.h"

struct MainState {
    bool moreTrumps = false;     // we hold more trumps than are out with the opponents
    bool trumpsLocated = false;  // every trump is accounted for
    Seat partner = kNoSeat;
    Suit savedSuit = kNoSuit;  // the suit of the last trick's winning card
    Suit trumps = kNoSuit;
    int tricks = 0;            // completed tricks
    bool declarer = false;     // the seat is declarer, not dummy
    char theirLevel = kUnset;  // the opponents' last bid
    char theirStrain = kUnset;
    char theirBidder = kUnset;
    Suit longSuit = kNoSuit;  // the side suit chosen for establishment (playMemoF)
};
