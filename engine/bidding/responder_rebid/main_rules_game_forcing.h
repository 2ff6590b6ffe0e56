// The fourth call's main rules once no suit is agreed between our last bid and last call: the
// game-forcing group (answers and raises while the side is game forcing, the continuations
// after our jump shift, the slam moves and the answers to partner's cue bid of their suit,
// ended by partner's pending double), and the later groups (partner's two-level notrump after
// our two-over-one, our own long suit, the fourth suit and notrump without a fit).
#pragma once

#include "engine/bidding/responder_rebid/main_rules_context.h"

// Runs only while our side is game forcing, nothing is decided and the opponents' side mark F
// is clear. A call it chooses is turned into a pass when partner's double is pending.
void gameForcingGroup(MainRulesContext& ctx);

// Partner's two-level notrump and the pass of game under strong twos, then the gate: a decided
// call, or the opponents' side mark F, ends the block there; otherwise the rules after it.
void mainRulesLaterGroups(MainRulesContext& ctx);
