// The declaring side's rules for setting up a side suit in a suit contract: whether to draw
// trumps first, exit in a safe suit, cash winners, give partner a ruff or lead the long suit,
// from the trump holdings of both hands, the tricks still needed and the plan of earlier
// tricks.
#pragma once

#include "engine/core/types.h"

// Decides the card (chosenSuit and chosenCardIndex, or the cursor a card chooser left) and sets
// the decided flag, or leaves it clear with curSuit put back.
void playEstablishSuitRule(Flag& decided);

// With curSuit on chosenSuit (put back): the side planned the suit, curSeat holds five or more
// headed by three touching cards, partner holds the suit, and there is a suit to cash or set up
// or a guarded honour of partner's.
bool chosenSuitSolidLongWithEntry();
