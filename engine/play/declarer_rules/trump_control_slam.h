// The slam phase of the declaring side's trump-control rules: the first tricks of a small
// slam with nine trumps, and the slam's trump management while the side plans trumps.
#pragma once

#include "engine/core/types.h"

// Tried when the earlier trump-control rules have not decided. lastWinner is the suit of the
// last trick's winning card; curSuit is put back to it on the exits that do not stay in trumps.
void slamTrumpControlRules(Flag& decided, Suit lastWinner);
