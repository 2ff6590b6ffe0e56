// Third hand, before the choice goes to the rules of the seat's role: slam tricks in a planned
// suit, a plan noted at an earlier trick, a late discard of a last singleton, and the ace from
// ace-queen over a bidder on the left.
#pragma once

#include "engine/play/east_west/play_context.h"
#include "engine/play/following/following_state.h"

// Tries the rules in order; true when one ended the cascade.
bool thirdHandEarlyRules(PlayContext& ctx, const FollowingState& s);

// Third hand: the rules above, then the routing by role: a defender runs the defender's
// third-hand rules, dummy (whichever seat it is) its own rules (a hand-over sets ctx.finished),
// declarer playing after dummy's lead its own rule groups; declarer after its own lead leaves
// the card to the driver's tail. True when the cascade ended.
bool thirdHandPlay(PlayContext& ctx, const FollowingState& s);
