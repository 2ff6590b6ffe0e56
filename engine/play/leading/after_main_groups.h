// The declaring side's rule groups right after the main rules in North's tree (suit
// contracts): the slam trump plans, the exit rules, a king doubleton, and the trump rules that
// run while the side holds a strong trump fit.
#pragma once

#include "engine/play/leading/north_decision.h"

// Runs while d.decided is clear. Answers FallbackPair when a slam's trump pattern sends the
// decision to the fallback rules, AfterMainRules otherwise (the trump-suit rules follow). A card
// chosen is left in chosenSuit / chosenCardIndex with d.decided set.
SequenceStep runAfterMainGroups(NorthDecision& d);
