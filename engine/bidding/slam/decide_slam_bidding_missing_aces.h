// The slam decision when the hand's aces and those partner showed do not make four: the long
// suit sign-offs, the king ask, the small slams with three aces and shortness, and the slams
// after our strong or weak two, a two-over-one or a forcing raise.
#pragma once

#include "engine/bidding/slam/slam_decision_context.h"

// The rules without every ace held between us, one after another; true when one has made the
// call.
bool slamRulesWithoutAllAces(SlamDecisionContext& ctx);
