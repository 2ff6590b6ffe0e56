// The late rules of the declaring side's fallback lead module: the planned trump suit, ruffs
// in partner's hand, the seven- and six-card side suits, the first trick of a slam, the master
// trump with an entry, and the ruff with a suit partner is void in.
#pragma once

#include "engine/core/types.h"

// Runs the late rules for curSeat with the values the module read on entry (W, dummy's
// longest suit). Returns true when a rule ended the module, decided or not.
bool fallbackMainLate(bool trumpsAccounted, Suit longest, Flag& decided);
