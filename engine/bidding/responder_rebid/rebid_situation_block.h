// The rebid rules' situation block and closing rule in a side's fourth call after a suit
// start. The situation block weighs notrump with the suits stopped, preference or a raise of
// partner's suit, a new suit, fourth suit forcing, a jump to game or a pass, by our saved call
// D, partner's preference, our length in call A's suit and the opponents' bidding. The closing
// rule places call A's suit after partner's 2NT when partner's right-hand opponent has passed.
#pragma once

#include "engine/bidding/responder_rebid/rebid_rules_context.h"

// Runs while nothing is decided, no pass is wanted and call A named a suit.
void rebidSituationBlock(RebidRulesContext& ctx);
// Runs whenever nothing is decided, also when a pass is wanted.
void rebidClosingRule(RebidRulesContext& ctx);
