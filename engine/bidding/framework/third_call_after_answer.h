// Opener's rebid (a side's third call) after partner has answered in opener's suit, in
// notrump or in a new suit: accepting a raise in competition, raising partner, notrump with
// their suit stopped, the lead-directing double of a slam, or no call.
#pragma once

#include "engine/core/types.h"

// Writes the choice into strain and newBidLevel and sets decided; a stop sets
// keepContractMark with decided (the caller records a pass); some rules leave decided clear.
void weakTwoOpenerRebidRules(Flag& decided, char& strain);
