// The middle rules of the declaring side's fallback lead module: the finesse of a king, the
// cross-ruff with high trumps, the first-tricks group after the side-suit card choice, and the
// ruff of the opponents' bid suit.
#pragma once

#include "engine/core/types.h"

// Runs the middle rules for curSeat with the values the module read on entry (W, dummy's
// longest suit). Returns true when a rule ended the module, decided or not.
bool fallbackMainMiddle(bool trumpsAccounted, Suit longest, Flag& decided);
