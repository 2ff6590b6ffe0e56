// The entry a following seat keeps outside the suit led: the first other suit in which it holds
// the master.
#pragma once

#include "engine/core/types.h"

// The first suit other than the suit led, spades to diamonds, in which the seat holds the
// master: an entry to come back to. It answers in chosenSuit and, unless it is trumps (0 in
// notrump), notes it as the defence's plan suit for the seat. curSuit restored.
bool findSuitWithMasterEntry(Suit led, Suit trumps);
