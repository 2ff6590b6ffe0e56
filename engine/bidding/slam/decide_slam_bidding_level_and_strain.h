// The last slam decisions without every ace held between us: the level rules (six with the
// aces and a jump bid or shortness, six notrump with the controls, the stops at the five
// level, the five- or four-level bid otherwise), then the strain rules that choose the suit of
// the call and the closing step that lets a game stand or makes the call.
#pragma once

#include "engine/bidding/slam/slam_decision_context.h"

// The level rules, the strain rules and the closing step; each path ends with a call.
void slamLevelAndStrainRules(SlamDecisionContext& ctx);
