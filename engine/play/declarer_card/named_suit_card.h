// The card within the named suit: its top card, its lowest card or the card chooser's, from the
// honours of the two hands, the cards played, the trick number and the plan.
#pragma once

#include "engine/play/declarer_card/card_choice_state.h"

// Tried while c.decided is clear, when the seat holds the named suit (chosenSuitMemo).
void namedSuitCardRules(DeclarerCardChoice& c);

// Some side suit is held by neither the seat nor partner; with store it goes to chosenSuit.
bool anySideSuitBothVoid(bool store);
