// The declaring side's trump-drawing and establishment rules in North's tree (suit contracts,
// the Advanced level): with trumps strong enough for the planned tricks, draw trumps,
// establish a side suit, give partner a ruff or run a long trump suit.
#pragma once

#include "engine/play/leading/north_decision.h"

// Runs after the opening-trick rules while d.decided is clear. Answers FallbackPair when its
// gate held and no rule decided (the trump-control and main rules are then skipped), and
// AfterTrumpRules otherwise: the trump-control rules follow while nothing is decided. A card
// chosen is left in chosenSuit / chosenCardIndex with d.decided set.
SequenceStep runTrumpDrawingGroup(NorthDecision& d);
