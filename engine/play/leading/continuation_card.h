// Going on in the current suit once the notrump play has settled on it: a defender's top card
// from declarer's left, a count signal, the card after partner's lead, the long suit's card, or
// the lowest card.
#pragma once

#include "engine/core/types.h"

// Nothing when curSeat holds no card of curSuit or partner has shown out of it; otherwise
// chooseContinuationCard.
void playOnInCurrentSuit(Flag& decided);
// Sets decided unless its last step finds no card; the card in chosenSuit / chosenCardIndex.
void chooseContinuationCard(Flag& decided);
