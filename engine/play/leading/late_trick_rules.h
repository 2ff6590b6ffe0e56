// The declaring side's late rules in North's tree, run once the trump-play chooser has named a
// suit in chosenSuit: the queen finesse once an opponent shows out, the low card or the one
// above it, touching tops, a ruff where only partner follows, a singleton under partner's
// king-queen, or the lead handed to the planned suit.
#pragma once

#include "engine/core/types.h"
#include "engine/play/leading/north_decision.h"

// Runs while d.decided is clear, with chosenSuit the chooser's suit. restoreSuit is put back
// into curSuit where the rules give up the suit. A card chosen is left in chosenSuit /
// chosenCardIndex with d.decided set; the trump choice under the side's flag leaves its trump
// in the answer fields with d.decided clear.
void northLateTrickRules(Suit restoreSuit, NorthDecision& d);
