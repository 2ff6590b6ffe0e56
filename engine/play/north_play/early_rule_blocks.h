// The branch of North's early declarer rules taken when no plan is held: the rules for slam
// contracts, those of the Advanced playing level, and those of the suit remembered in
// playMemoSuitB. For the early declarer rules only.
#pragma once

#include "engine/core/types.h"

// Runs the three blocks in turn. True when the early rules end here; false when they go on
// with the trump continuation (which returns at once if decided). entryFlagA is playRuleFlagA
// as the early rules found it.
bool runSlamAdvancedAndMemoBlocks(Flag& decided, Flag& skipToFallback, Flag entryFlagA);
