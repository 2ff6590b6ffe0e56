// The stage routine of a side's eighth call (seven calls other than passes made): the
// slam-zone rules, then the rules after the slam zone, on the working values read at its start.
#pragma once

#include "engine/bidding/late_auction/late_call_context.h"

// Exactly one call of the acting seat is recorded.
void bidEighthCall();

// The slam-zone rules (replies to ace asks, asks of our own, cue bids in a void, jumps to a
// slam): the first that fires makes the call and sets decided.
void eighthCallSlamZoneRules(LateCallContext& ctx);
// The rules after the slam zone, when the slam-zone rules made no call: strong-two
// continuations, preferences and passes, and the cue-bidding rules.
void eighthCallRulesAfterSlamZone(LateCallContext& ctx);
