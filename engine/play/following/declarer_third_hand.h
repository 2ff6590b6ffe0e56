// Declarer playing third to a trick that dummy led: the declarer's own rule groups in order.
#pragma once

#include "engine/play/east_west/play_context.h"
#include "engine/play/following/following_state.h"

// Runs the groups until one decides a card or, from the slam and tenace group on, until a rule
// of a group fires without choosing one (the closing steps then choose); true when it stopped
// so.
bool declarerThirdHandAfterDummyLead(PlayContext& ctx, const FollowingState& s);
