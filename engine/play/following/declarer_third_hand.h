// Declarer playing third to a trick that dummy led: the declarer's own rule groups in order.
#pragma once

#include "engine/play/east_west/play_context.h"
#include "engine/play/following/following_state.h"

// Runs the groups until one decides; true when the card is decided.
bool declarerThirdHandAfterDummyLead(PlayContext& ctx, const FollowingState& s);
