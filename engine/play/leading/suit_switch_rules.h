// The declaring side's switch rules in North's tree once the planned suit has been tried (suit
// contracts, trumps drawn): partner's king over the seat's jack, a singleton ace, the ace-king
// suit of five, partner's tenace, the long-suit rules, and the finesse suit.
#pragma once

#include "engine/play/leading/north_decision.h"

// Runs while d.decided is clear. A card chosen is left in chosenSuit / chosenCardIndex with
// d.decided set; curSuit is left at the last trick's suit when nothing is chosen.
void runSuitSwitchRules(NorthDecision& d);
