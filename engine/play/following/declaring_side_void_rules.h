// The declaring side's further early rules, after its plan rules and before the routing by
// trick position: mostly a seat void in the suit led in a trump contract, which ruffs or
// chooses its discard; one wins a planned suit with the master.
#pragma once

#include "engine/play/east_west/play_context.h"
#include "engine/play/following/following_state.h"

// Tries the rules in order; true when one ended the cascade (with a card, or after a ruff that
// found none). False sends the driver on to its routing.
bool declaringSideVoidRules(PlayContext& ctx, const FollowingState& s);
