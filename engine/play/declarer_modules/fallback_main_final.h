// The last rules of the fallback lead module's main branch: mostly slam plays of the first
// tricks (the remembered suit ruffed by partner, the second trump at trick two, balanced hands
// with an ace-king side suit) and the plans left for the next trick, then the suit decider.
#pragma once

#include "engine/core/types.h"

// Runs the final rules for curSeat with the values the module read on entry (W, dummy's
// longest suit). The module ends after them, decided or not: a rule that settles the card
// leaves it in chosenSuit and chosenCardIndex and sets decided; some rules only leave a plan.
void fallbackMainFinalRules(bool trumpsAccounted, Suit longest, Flag& decided);
