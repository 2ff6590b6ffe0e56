// Small choices around the two-level openings and the slam conversation: the strong two-club
// or two-diamond opening, the weak two, the 5NT grand-slam force, and three suit finders.
#pragma once

#include "engine/core/types.h"

// Always decides a strong two-level opening: newBidLevel '2', strain 't', 'c' or 'd'.
void chooseStrongTwoOpening(Flag& decided, char& strain);

// Opens a weak two in the long suit (decided 1, level '2'), or decides nothing (strain 'b').
void weakTwoOpeningRule(Flag& decided, char& strain);

// The 5NT grand-slam force: level '5', strain 't', the asker noted; our suit agreed.
void bidGrandSlamForce(Flag& decided, char& strain);

// The next suit above our last call that nobody has named, or '0'.
char nextUnbidSuitAbove();

// A side suit (not curSuit) headed by the king and queen with three or more cards, into
// chosenSuit; scans diamonds, clubs, hearts, spades.
bool findKingQueenSideSuit();

// A suit of four or more cards headed by the king or ace, outside the opponents' last bid; 'b'.
char strongFourCardSuitOutsideTheirs();
