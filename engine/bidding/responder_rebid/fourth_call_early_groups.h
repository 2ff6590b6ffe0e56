// The fourth call's own rule groups before its main hand-off: slam with a solid suit and the
// doubled auctions; our strong two, partner's ace ask and our conventional continuations; slam
// moves with a fit; the long suit played where a support double is not; and a long suit of our
// own in a quiet auction. Each reads the driver's working values and tells the driver where to
// go on.
#pragma once

#include "engine/bidding/responder_rebid/fourth_call_context.h"

// Slam with a solid seven-card suit, partner's weak jump overcall, and the auctions in which a
// double or redouble stands.
FourthCallRoute earlyFourthCallGroup(FourthCallContext& ctx);

// After our strong two, the continuations when our side's bid-rule mark is set, the reply to
// partner's ace ask, partner's five-level call, and our own ace ask. Marks the stage for a
// retry on every run.
FourthCallRoute strongTwoAndAceReplyGroup(FourthCallContext& ctx);

// Slam moves with a fit (a jump to slam, the ace ask, a cue bid, a splinter), a pass of
// partner's four-level call with a weak hand, and the natural rebid over it.
FourthCallRoute slamCueBidAndSplinterGroup(FourthCallContext& ctx);

// Our long suit instead of a support double, bid to be made at once.
FourthCallRoute supportDoubleGameRule(FourthCallContext& ctx);

// A long suit of our own when the driver keeps the decision: after partner's 3NT, a cue bid or
// slam with shortness, the fourth suit with a slam hand, and a jump in a very long suit. Sets
// the context's note that the opponents have bid.
FourthCallRoute quietAuctionLongSuitGroup(FourthCallContext& ctx);
