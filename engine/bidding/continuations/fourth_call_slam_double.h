// The fourth call of the side that made three calls, answering partner's last call: the
// replies to partner's ace ask, long suits and slams after partner's game, notrump or raise,
// and the answer to partner's call in the opponents' suit.
#pragma once

// Makes the acting seat's call when a rule applies: a bid is kept as our saved call E, a pass
// is not. When no rule applies the seat is left without a call and the caller goes on.
void fourthCallSlamAndDoubleRules();
