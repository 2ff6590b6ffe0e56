// The declaring side's last rules of the trump-suit step in North's tree (suit contracts): a
// six-card side suit planned for partner at the first trick after the lead, its continuation,
// and an early part score with nine trumps and the top trump honours out handed to the
// declaring side's card chooser.
#pragma once

#include "engine/play/leading/north_decision.h"

// Runs while d.decided is clear, for every declaring-side decision that reaches the end of the
// trump rules. A card chosen is left in chosenSuit / chosenCardIndex with d.decided set.
void runSixCardSuitRules(NorthDecision& d);
