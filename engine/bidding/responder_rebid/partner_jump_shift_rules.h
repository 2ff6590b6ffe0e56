// The main rules' first rules after partner's jump shift: a strong hand over partner's weak
// jump overcall, 6NT after our own jump shift, a new suit or our suit again with a long major,
// four of a solid major, preferences, our six-card major at the level the values ask, and the
// rebids after our 1NT.
#pragma once

#include "engine/bidding/responder_rebid/main_rules_context.h"

// Runs while nothing is decided and partner has jump-shifted; the first rule that decides ends
// the group. When our 1NT was not our first call it leaves curSuit on our working suit.
void partnerJumpShiftFirstRules(MainRulesContext& ctx);
