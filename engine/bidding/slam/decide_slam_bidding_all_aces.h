// The slam decision when the hand's aces and those partner showed make all four: grand and
// small slams, the five-notrump king ask, the Gerber and notrump chains.
#pragma once

#include "engine/bidding/slam/slam_decision_context.h"

// The rules with every ace held between us, one after another; true when one has made the call.
bool slamRulesWithAllAces(SlamDecisionContext& ctx);
