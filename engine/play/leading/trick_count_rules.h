// The declaring side's trick-count and shown-suit rules in North's tree (suit contracts, the
// first of the late groups): cash out when the top tricks make the contract exactly, play a
// suit the side has shown, and hand the trump decisions to the late trick rules.
#pragma once

#include "engine/play/leading/north_decision.h"

// Runs while d.decided is clear. A card chosen is left in chosenSuit / chosenCardIndex with
// d.decided set. Answers FallbackPair when the rest of the late groups are skipped for the
// fallback pair (playRuleFlagB set), AfterMainRules otherwise.
SequenceStep runTrickCountRules(NorthDecision& d);
