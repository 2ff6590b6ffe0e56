// The last groups of the fourth call's main rules, tried once the earlier groups have decided
// nothing: raises, cue bids and splinters; notrump slams, raises and passes; slams, passes and
// the shared fourth-call rules; long suits, raises and the last rules. The caller then runs the
// final rules, which make the call.
#pragma once

#include "engine/bidding/responder_rebid/main_rules_context.h"

void mainRulesLastGroups(MainRulesContext& ctx);
