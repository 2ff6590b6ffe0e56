// The declaring side's first rule groups in North's tree (suit contracts, mostly the Advanced
// level at game or slam): the early hand-over to the fallback pair, then the plans that give
// up a side suit, ruff, unblock or take a finesse before the trump-drawing rules are tried.
#pragma once

#include "engine/play/leading/north_decision.h"

// Right after the first lead module: at the Advanced level, a low contract early in the play
// with a short trump fit and a side suit noted: playRuleFlagB is set and the answer is true
// (the sequence goes to the fallback pair).
bool openingEarlyExit(NorthDecision& d);

// After the second module and the early rules, while nothing is decided and no jump is asked:
// the opening rule groups. A card they choose is left in chosenSuit / chosenCardIndex with
// d.decided set; the answer says where the sequence goes on (OpeningTrick, AfterTrumpRules or
// FallbackPair).
SequenceStep runOpeningGroups(NorthDecision& d);
