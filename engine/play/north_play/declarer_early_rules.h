// North's early declarer rules in a suit contract, for the declaring side's seat on play:
// when to go on drawing trumps, when to follow the held plan, when to ruff or give partner a
// ruff, and when to hand the choice on to the later steps of North's play root.
#pragma once

#include "engine/core/types.h"

// Live only while playRuleFlagB is set, playMemoH is 0 and trumps are still out; runs while
// `decided` is clear. A rule that decides leaves its choice in chosenSuit and chosenCardIndex.
// The three exits name the steps of North's play root the play goes on with; the root clears
// them before the call and tests them in this order: skipToFallback (only the fallback
// modules), planPending (the held plan: the root's middle block), skipToLateSteps (the late
// block: partner's suit, then the suit decider). They are only ever set here.
void northDeclarerEarlyRules(Flag& decided, Flag& skipToFallback, Flag& planPending,
                             Flag& skipToLateSteps);
