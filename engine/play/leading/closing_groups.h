// The declaring side's closing rule groups of North's tree (suit contracts), after the trump
// leads: the suit of partner's singleton, a ruff for partner, the suit of the hand summary,
// the establishment suit, the late trump decisions, and last the master-suit rules.
#pragma once

#include "engine/play/leading/north_decision.h"

// Runs whether or not a card is decided (with one decided, only the summary suit's reset of
// curSuit happens). A card chosen is left in chosenSuit / chosenCardIndex with d.decided set;
// the fallback pair follows while nothing is decided. With fromPartnerSingleton the groups
// start at the rule for partner's singleton suit, passing the trump rules and their gate.
void runClosingGroups(NorthDecision& d, bool fromPartnerSingleton = false);
