// The stage routine of a side's ninth call (eight calls other than passes made) and its rule
// groups, on the working values read at its start.
#pragma once

#include "engine/bidding/late_auction/late_call_context.h"

// Exactly one call of the acting seat is recorded.
void bidNinthCall();

// After our strong two-bid with a slam conversation running: with every king located a grand
// slam on the queens, else six or seven by the kings, the singleton and the trump queen.
// Always makes the call.
void ninthCallStrongTwoProcedure(LateCallContext& ctx);
// The first group: the slam auction's passes and slam bids, and the replies to partner's asks.
void ninthCallFirstGroup(LateCallContext& ctx);
// The second group, when the first left the call open: cue-bidding slam rules that bid and
// end the turn, and a pass where nothing fits.
void ninthCallSecondGroup(LateCallContext& ctx);
