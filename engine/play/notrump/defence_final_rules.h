// The last defence lead rules in notrump, run for a defender on lead when no earlier rule has
// chosen: dummy's shortest suit, low cards through dummy's weak suits, a suit in which the
// leader's second card is next to win, partner's suit, unblocking, and the last two suits.
#pragma once

#include "engine/core/types.h"

// The final rules with the caller's decided flag (clear on entry); the choice is in chosenSuit
// and chosenCardIndex. curSuit is left on the suit of the last trick's winner when nothing
// fired.
void notrumpDefenceFinalRules(Flag& decided);

// The group's own finders; each writes chosenSuit and answers true, or writes nothing.
// J-10-9 fifth or longer over dummy's low three or more: the defence plan is the leader's.
bool findJackTenNineLongSuit();
// An unbid suit headed by dummy's ace in which the leader holds K-x (dummy three or more) or
// Q-x-x (dummy four or more).
bool findUnbidSuitUnderDummyAce();
// A major the opponents opened with a weak two in which the leader's K-J-x sits over dummy's
// Q-10-x.
bool findWeakTwoMajorKingJackOverQueenTen();
// Dummy's master sits just above the leader's top card and the played cards make the leader's
// second card the next winner; curSuit is left on the suit found (kept when none).
bool findSuitSeatSecondCardNextWinner();
