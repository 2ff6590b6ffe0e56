// After an opponent has doubled during our notrump sequence (typically our Stayman or
// transfer over partner's 1NT): run to a suit, bid notrump, or pass. The seat only chooses;
// its caller writes level '1' into newBidLevel first and makes the call.
#pragma once

#include "engine/core/types.h"

// Exactly one answer: noBidFlag := 1 (pass), or strain := 'c', 'd', 'h', 's' or 't'. May write
// newBidLevel '4' with a long suit and game values (with setOurJumpBid over partner's
// two-level bid) and raise our highest suit.
void chooseSuitOverDouble(Flag& noBidFlag, char& strain);

// The lower suit of a two-suited escape: 'c', 'd', 'h', or 'b' for none.
char chooseTwoSuitedEscape();
