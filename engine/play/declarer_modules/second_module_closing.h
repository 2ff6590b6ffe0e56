// The closing groups of the second declarer module: trump plays called for by the honour
// structure of the trumps, a late continuation of the remembered suit, and the note that the
// side's trumps carry a slam.
#pragma once

#include "engine/core/types.h"

// Runs the groups for curSeat while decided is clear (declarer: the seat is declarer).
void secondModuleClosingRules(bool declarer, Flag& decided);
