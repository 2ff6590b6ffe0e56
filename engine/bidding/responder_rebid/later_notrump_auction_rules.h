// The later calls of a side whose bidding began in notrump: game and slam bids in partner's
// suit, notrump games and slams, ace asks, sign-offs and new suits, with thresholds by the
// side's notrump range and two-level opening style. The fourth call after a notrump start and
// the sixth call run it once their own rules have found nothing.
#pragma once

#include "engine/core/types.h"

// Clears passWanted, then either makes the acting seat's call itself (a bid, or a pass it
// records), or sets passWanted for the caller to record the pass.
void laterNotrumpAuctionRules(Flag& passWanted);
