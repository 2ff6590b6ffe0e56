// The declaring side's planned-suit and switch rules in North's tree (suit contracts): where
// the sequence goes after the trump rules, and where the early and main declarer rules send it
// on: the jack second after the top honours fell, and the choice of the plan's suit.
#pragma once

#include "engine/play/leading/north_decision.h"

// Runs while d.decided is clear. A card chosen is left in chosenSuit / chosenCardIndex with
// d.decided set.
void runPlannedSuitRules(NorthDecision& d);
