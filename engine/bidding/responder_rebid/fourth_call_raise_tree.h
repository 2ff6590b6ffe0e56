// The raise tree of the fourth call: with a fit for partner and 10 or more combined points,
// the game, the slam try, the notrump or the new suit to bid, then the step to game level and
// the decided mark.
#pragma once

#include "engine/bidding/responder_rebid/fourth_call_context.h"

// Runs when neither a call is chosen nor a pass is kept. Ends the driver's run (Ended) when a
// call or a pass is made at once, or hands it to the post-call bookkeeping (Bookkeeping) when
// the passed-hand rules made it; otherwise the driver goes on to the game tries.
FourthCallRoute fourthCallRaiseTree(FourthCallContext& ctx);
