// The rule groups that follow the rules for every hand after partner's jump shift: the
// shorter-suit rules and the closing rules.
#pragma once

#include "engine/bidding/responder_rebid/main_rules_context.h"

// The hand without a long suit of six or more, or with a call chosen: each rule runs while
// nothing is decided.
void partnerJumpShiftShorterSuitRules(MainRulesContext& ctx);

// The closing rules: a penalty double of their five-level save (the block ends with blockEnded
// set), then, while nothing is decided, passes and raises at game, notrump, a natural rebid or
// a last raise.
void partnerJumpShiftClosingRules(MainRulesContext& ctx);
