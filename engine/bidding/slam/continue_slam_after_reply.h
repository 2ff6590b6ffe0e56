// The continuation of the slam conversation once partner has answered the follow-up ask (five
// notrump for kings, five clubs after Gerber, a key-card follow-up) or a try: a grand slam, a
// small slam, a notrump slam, a sign-off in our suit, or a pass. A few late auctions withdraw
// and leave the call to the caller.
#pragma once

#include "engine/core/types.h"

// Makes at most one call for the acting seat and sets `decided` when it made one; with
// `decided` clear on return no call was made and the caller goes on with its own rules.
void continueSlamAfterReply(Flag& decided);

// The strain of the slam bid after a jump shift or with too few kings: partner's strong two
// suit after our weak-two auction, else the agreed suit `agreed`, else notrump or our suit
// as the auction and the hand choose. Writes `strain` and sets `decided`.
void chooseSlamStrain(char agreed, char& strain, Flag& decided);
