// The defence's third-trick rules that read partner's card in the last trick as a signal:
// go on with the suit won, switch to a side suit, or return the opening-lead suit.
#pragma once

#include "engine/core/types.h"

// curSuit is set to the suit of the last trick's winner; the decision is left in the flag,
// chosenSuit and chosenCardIndex.
void northDefenceDiscouragedLeadRules(Flag& decided);

// A side suit other than defenceTarget dealt to the seat as a doubleton headed by the jack or
// lower. chosenSuit.
bool pickDealtJackDoubleton();
// A side suit: dummy's Q-x-x under the seat's king or ace with another card. chosenSuit.
bool pickKingOverDummyQxx();
// A side suit where dummy holds the ace doubleton. chosenSuit.
bool pickDummyAceDoubleton();
// A side suit where the seat and dummy both hold three or more low cards. chosenSuit.
bool pickLowSuitBothThreePlus();
