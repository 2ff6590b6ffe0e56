// The declaring side's slam ducking rules in North's tree (suit contracts): with trumps drawn at
// Advanced level, duck a round of a long suit, cash a singleton master beside a ruff, hand a
// suit to partner, or follow the suit the opponents led (rules N1 to N5 and Q1 to Q6). The
// suit-play gate follows them.
#pragma once

#include "engine/play/leading/north_decision.h"

// Runs while d.decided is clear. A card chosen is left in chosenSuit / chosenCardIndex with
// d.decided set; some rules also note the suit (chosenSuitMemo, planSuit, planSeat).
void runSlamDuckRules(NorthDecision& d);
