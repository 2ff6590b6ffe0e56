// The declaring side's remembered-suit, slam and late-trick rules in North's tree (suit
// contracts): the suit remembered for the side, partner's singleton ace at a slam, and from the
// seventh trick on the choice between ruffing, drawing the last trumps and running the long
// suit.
#pragma once

#include "engine/play/leading/north_decision.h"

// Runs while d.decided is clear. A card chosen is left in chosenSuit / chosenCardIndex with
// d.decided set.
void runRememberedSuitRules(NorthDecision& d);

// The late-trick group of those rules (from the seventh trick, or earlier with an
// establishment suit on a short fit).
void runLateTrickGroup(NorthDecision& d);
