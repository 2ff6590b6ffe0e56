// The end of the declaring-side card choice: the late plan rules for both roles, the default
// (the top card of the named suit, or of a defender's lead memo), and the last rules on the
// trump suit, two of which may replace a card chosen earlier.
#pragma once

#include "engine/play/declarer_card/card_choice_state.h"

// The late plan rules and the default, while the choice is undecided. Answers false when a
// defender without a lead memo leaves the choice without the last trump rules.
bool latePlanRules(DeclarerCardChoice& c);
// The last rules on the trump suit, decided or not.
void lastTrumpRules(DeclarerCardChoice& c);
