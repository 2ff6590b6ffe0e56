// Three small rule sets of the declaring side: when to draw trumps, a trump or the top card of
// the chosen suit by the two hands' trump lengths, and setting up a suit by trick number. Each
// takes the caller's decided flag and returns once it is set.
#pragma once

#include "engine/core/types.h"

// The time to draw trumps. Leaving undecided, curSuit is left at the suit of the last trick's
// winning card.
void drawTrumpsTimeRules(Flag& decided);
// Clears decided, then a trump or the top card of chosenSuit by the trump counts of the acting
// hand and dummy.
void leadTrumpOrTopRules(Flag& decided);
// Sets up a suit: early the honour suit to cash or the suit to establish, later the named suit.
void earlyEstablishRules(Flag& decided);

// Neighbours of these rules (pickers answer chosenSuit; curSuit kept).
// A side suit the seat holds with twelve of its cards played while partner holds trumps.
bool pickLastCardSuitPartnerTrumps();
// Exactly two cards above the ten among the top four trumps of the seat and of partner.
bool twoTrumpHonoursBetweenUs();
