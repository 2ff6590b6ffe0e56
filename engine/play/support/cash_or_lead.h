// The closing rule of several declarer-side rule chains: once the chain has settled on curSuit
// (or left the lead seat in savedLeadSeat), look for a better immediate play (cashing,
// crossing to partner's entry, unblocking a tenace) and otherwise settle the card in curSuit.
#pragma once

#include "engine/core/types.h"

// Ends with the decided flag set, unless the suit is to be played from a leader that holds
// none of it; the card is chosenSuit and chosenCardIndex, or the cursor a card chooser left.
void playCashOrLeadRule(Flag& decided);
