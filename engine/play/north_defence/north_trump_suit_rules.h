// The declaring side's trump rules in a trump contract, for the seat on lead: whether to lead
// trumps now and, when not, which lead follows from where the trumps lie.
#pragma once

#include "engine/core/types.h"

// Decides through chosenSuit, chosenCardIndex and the flag, or leaves the flag clear.
void northTrumpSuitRules(Flag& decided);

// chosenSuit := the first side suit of five or more cards in the seat's hand, none in
// partner's, with twelve or more of its cards held between them or played; curSuit kept.
bool pickLongSuitPartnerVoid();

// chosenSuit := the first suit, trumps included, whose ace partner holds on top, the seat
// holds, and of which no card has been played.
bool pickSuitPartnerAceUnplayed();
