// Small rule sets the later rounds ask before their own rules: answers after our 2NT or 4NT,
// slam and game raises, rescues after a redouble, 3NT with stoppers, sacrifices and
// preferences; the fourth call's 4NT ask, raises and penalty doubles; and the fifth call's
// continuations.
#pragma once

#include "engine/core/types.h"

// Each hands back the strain (and newBidLevel where named) with decided, or the pass flag;
// asks and doubles act here. The caller makes the call.
void laterCallRulesA(Flag& decided, Flag& pass, char& strain);
void fourthCallBlackwoodAndDoubleRules(Flag& decided, Flag& pass, char& strain);
void fifthCallContinuationRules(Flag& decided, Flag& pass, char& strain);

// The strain to run to after partner's redouble: a long minor, a two-suiter's suit, or 't'.
char rescueStrainAfterRedouble();
