// The main rules after partner's jump shift: a strong hand over partner's weak jump overcall,
// 6NT after our own jump shift, a new suit or our suit again with a long major, four of a
// solid major, preferences, our six-card major at the level the values ask, the rebids after
// our 1NT, the rules after partner's minor and our notrump, and the rules every such hand
// goes through after them.
#pragma once

#include "engine/bidding/responder_rebid/main_rules_context.h"

// Runs while nothing is decided and partner has jump-shifted; the first rule that decides ends
// the group. When our 1NT was not our first call it leaves curSuit on our working suit.
// After partner's minor and our notrump at the one level the group goes to
// partnerJumpShiftMinorNotrumpBranch instead of its later rules.
void partnerJumpShiftFirstRules(MainRulesContext& ctx);

// Partner's minor, our saved call at the one level and our last call in notrump, without a
// game force: a pass as a passed hand after our own jump shift, then rules by the length of
// our longest suit. Always ends with decided set.
void partnerJumpShiftMinorNotrumpBranch(MainRulesContext& ctx);

// The rules after the first ones, whether or not these chose a call: aces asked and support
// shown for every hand, then the long-suit or the shorter-suit rules, then the closing rules.
// Ends with decided set (a pass when no strain was chosen), or with blockEnded set when a
// closing rule has doubled.
void partnerJumpShiftLaterRules(MainRulesContext& ctx);
