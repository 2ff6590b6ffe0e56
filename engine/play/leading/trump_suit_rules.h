// The declaring side's rules for the trump suit itself in North's tree (suit contracts): the
// second half of the strong-fit trump group after the main rules, where the side decides
// between its top trump, a low trump and a side suit while it holds the trump majority.
#pragma once

#include "engine/play/leading/north_decision.h"

// Runs while d.decided is clear and the trump group's gate held. Answers FallbackPair when the
// trump plan's conditions send the decision to the fallback rules, AfterMainRules otherwise. A
// card chosen is left in chosenSuit / chosenCardIndex with d.decided set.
SequenceStep runTrumpSuitRules(NorthDecision& d);
