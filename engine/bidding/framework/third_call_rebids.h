// Opener's rebid (a side's third call) for the strong and slam-going hands: strong two-bid
// rebids, balanced hands in the notrump ranges, answers to partner's notrump, the slam asks and
// the grand-slam force, cue bids in the opponents' suit, penalty doubles and jump rebids.
#pragma once

#include "engine/core/types.h"

// Writes the choice into strain and newBidLevel and sets decided (the caller makes the call);
// records doubles itself. Leaves decided clear when no rule decides.
void thirdCallRebidRules(Flag& decided, char& strain);
