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

// At the Advanced level, declarer with the side's flag E and trumps still out, both hands
// holding trumps: the seat's card in trumps (curSuit := trumps); true when it picks one.
bool trumpChoiceWhenFlagged();
// With trumps current on an eight-card fit the side has not planned: the dealt top trump
// below partner's, partner with two trumps at most, no trump played and the ace still out.
bool trumpAceMissingOverPartnerDoubleton();
// The first side suit the seat holds with no card played, seven or more between the hands,
// the side dealt its ace and king but not the queen, the jack and ten accounted for:
// chosenSuit := it. curSuit is kept.
bool aceKingSuitMissingQueen();
