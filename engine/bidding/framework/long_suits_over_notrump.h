// A long suit facing partner's notrump: the responder's transfer or jump by the side's notrump
// range, and the long-minor actions whose thresholds depend on that range. Both choose a strain
// and a level and leave the call to the caller.
#pragma once

#include "engine/core/types.h"

// The strain to bid (the caller sets it to 'b' first; unchanged when no rule applies);
// newBidLevel and, for a transfer, the notrump-sequence flag and the "Transfer Bid" alert.
void bidAfterNotrumpRange(char& strain);
// The long-minor jump, game, two-level diamonds or the two-club start with a weak long club
// suit; answers whether it decided (also left in decided).
bool longMinorOverPartnersNotrump(Flag& decided, char& strain);
