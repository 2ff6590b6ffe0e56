// The declaring side's trump-lead rules late in North's tree (suit contracts): whether to lead a
// trump (the top trump, a trump from the leader's hand, the seat's card by its holding) or a
// side suit the side can run, judged from the top trumps of the two hands; then, while nothing
// is decided, the side's planned suit of honour combinations.
#pragma once

#include "engine/play/leading/north_decision.h"

// Runs while d.decided is clear. A card chosen is left in chosenSuit / chosenCardIndex with
// d.decided set; undecided, curSuit is left for the closing rules.
void runTrumpLeadRules(NorthDecision& d);
