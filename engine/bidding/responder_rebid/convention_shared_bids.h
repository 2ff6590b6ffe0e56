// Two bids of the fourth call's convention rules that more than one of its groups makes: the
// new-minor-forcing bid after partner's notrump rebid, and the key-card ask in our minor.
#pragma once

#include "engine/core/types.h"

// After partner's 1NT or 2NT rebid: the artificial new minor (or notrump after his jump shift,
// or a forcing jump in a new major). Makes the call, keeps it as our saved call E and sets
// `decided`; the New Minor Forcing alert goes with a bid at the cheapest level.
void newMinorForcingBid(char& strain, Flag& decided);

// The key-card ask in our agreed suit: four of the suit under Roman Key Card, otherwise (or
// with three aces, the queen and two kings but not the trump king) the ace ask. Chooses only:
// `strain` and newBidLevel are left for the caller's bid.
void keyCardAskInOurSuit(char& strain, Flag& callChosen);
