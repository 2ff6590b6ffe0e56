// The declaring side's partner-void, draw-trumps timing and cash rules in North's tree (suit
// contracts): ruffs in partner's void suit, the hand-over to the draw-trumps timing rules, and
// the cash and establishment plays late in the hand.
#pragma once

#include "engine/play/leading/north_decision.h"

// Runs while d.decided is clear. A card chosen is left in chosenSuit / chosenCardIndex with
// d.decided set. Answers FallbackPair when the draw decided on goes straight to the fallback
// pair, AfterMainRules otherwise.
SequenceStep runPartnerVoidRules(NorthDecision& d);

// The cash rules that end them (from the ace-queen suit with the ten on).
void runLateCashRules(NorthDecision& d);
