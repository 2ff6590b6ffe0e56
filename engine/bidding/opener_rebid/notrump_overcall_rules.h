// The calls over the opponents' notrump and their transfer responses: the unusual 2NT and
// Michaels, strong jumps and pre-empts in a long suit, the cue bid of the suit their transfer
// shows, the lead-directing double of the transfer suit, and the overcalls after both our
// hands have passed. The first call asks it in their notrump auction, the second call over
// their transfer.
#pragma once

#include "engine/core/types.h"

// A rule that fires sets `decided` and, for a bid, newBidLevel and `strain`. The cue bids of
// the shown suit and the passed hand's bid of their suit make the call here and then also set
// `done`: the call is complete. A double is recorded through the lead-directing double. When
// no rule fires nothing is written.
void notrumpOvercallRules(Flag& decided, Flag& done, char& strain);
