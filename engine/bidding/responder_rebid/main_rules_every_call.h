// The main rules every fourth call that gets this far goes through, whatever was decided before:
// the pass opposite a passed partner, the slam and cue-bid group, the rules after our 2NT, the
// strong-two notrump and the major jump shift, and then either the agreed-suit rules or the
// game-forcing group, before the later groups.
#pragma once

#include "engine/bidding/responder_rebid/main_rules_context.h"

// Runs the groups in order; a rule that makes the call itself (a penalty double) sets
// ctx.blockEnded and nothing after it runs.
void mainRulesForEveryCall(MainRulesContext& ctx);
