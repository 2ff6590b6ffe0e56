// The declaring side's marked-suit, entry and end-play rules in North's tree (suit contracts):
// the suit the seat has marked, partner's entries in the suit found for them, and the start of
// the end play in the establishment suit.
#pragma once

#include "engine/play/leading/north_decision.h"

// Runs while d.decided is clear. A card chosen is left in chosenSuit / chosenCardIndex with
// d.decided set.
void runMarkedSuitRules(NorthDecision& d);

// The unblock and end-play rules that close them.
void runEndPlayRules(NorthDecision& d);
