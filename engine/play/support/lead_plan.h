// The notrump play of the declaring side, on lead, following what earlier tricks noted: the lead
// plan (leadPlanSuit with establishSuit and planMemoB), the suits marked as the side's best
// (bestSuitMarks), the per-seat suit memos and the card just led.
#pragma once

#include "engine/core/types.h"

// decided is the caller's decision; one rule sets the caller's second decision `memoDecided`
// instead; `toMemoRules` tells the caller to go on to its memo rules. Returns the decided flag.
bool planLeadSuitFromNotes(Flag& decided, Flag& memoDecided, Flag& toMemoRules);
