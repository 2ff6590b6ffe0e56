// Suits chosen by what the seat on lead (curSeat) was dealt in them (workHand, played cards
// included) rather than by what it still holds. Each finder writes the first suit that
// qualifies to chosenSuit and answers true; otherwise it writes nothing. None moves curSeat or
// curSuit.
#pragma once

#include <cstdint>

// A major dealt Q-x-x (x the nine or lower) under dummy's K-x-x, untouched.
bool findMajorKingThirdOverQueenThird();
// The dealt longest suit, not the opening-lead suit, headed by an honour below dummy's top
// card of a doubleton or singleton, untouched.
bool longestSuitUnderDummyDoubletonHonour();
// A major dealt one or two cards no higher than the jack (not a bare honour doubleton) where
// dummy, short too, holds no master.
bool findMajorShortInWorkHand();
// An unbid suit other than curSuit dealt as a short honour (no Q-J), now headed by the jack or
// queen.
bool findUnbidSuitShortHonourInWorkHand();
// A major dealt K-Q-x-x, untouched, not the opening-lead suit, dummy with four or fewer and no
// ace: the defence plan is partner's in it.
bool findMajorKingQueenFourInWorkHand();
// An unbid suit of four or more dealt with a second card of the ten or higher and no ace, over
// dummy's low doubleton: the defence plan is curSeat's in it.
bool findUnbidSuitOverDummyDoubleton();

// curSeat holds exactly two cards of the suit headed by the queen or king, while fewer than
// three cards have been played and none above the jack.
bool bareHonourDoubletonUnplayed(std::int32_t suit);
