// The defence's rules on cashing and ruffing after the shown-out section: the seat's own
// high-low, slam defence, cashing an ace, giving partner a ruff, a trump lead against dummy's
// long suit and the working suit at the third and fourth tricks.
#pragma once

#include "engine/core/types.h"
#include "engine/play/north_defence/defence_terms.h"

void cashingRules(DefenceTerms& terms, Flag& decided);

// The seat led the king, partner won trick one with the ace and cashed another ace at trick
// two: that suit in chosenSuit.
bool partnerAceSuitOfTrickTwo();
