// The declaring side's rules after the middle rules in a suit contract: the slam and long-suit
// rules once every trump is located, the finesse that reads the points the opponents' 1NT
// bidder has shown against their notrump range, the rules for a two-suited acting hand, and
// two cashing rules.
#pragma once

#include <cstdint>

#include "engine/core/types.h"
#include "engine/play/declarer_rules/main_rules_state.h"

// Runs after the middle rules; each rule only while nothing is decided.
void notrumpRangeRules(const MainState& st, Flag& decided);

// The opponents' 1NT bidder has shown more than their notrump range allows once two points are
// added to the honour points it has played (15-17, 16-18 or the weak 12-14, in that order of
// the ranges their side plays); false when they play none of the three.
bool notrumpBidderOverRange(std::int32_t honourPointsPlayed);
