// The declaring side's side-suit, passed-hands and draw-trumps rules in North's tree (suit
// contracts): lead towards partner's honours with trumps out, place the missing honours from
// the passed hands and the honour points the opponents have played, decide when to draw
// trumps, and give partner ruffs.
#pragma once

#include "engine/play/leading/north_decision.h"

// Runs while d.decided is clear. A card chosen is left in chosenSuit / chosenCardIndex with
// d.decided set. Answers FallbackPair when a long fit with trumps out goes straight to the
// fallback pair (playRuleFlagB set), AfterMainRules otherwise.
SequenceStep runSideSuitRules(NorthDecision& d);
