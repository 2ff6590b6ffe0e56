// The card in the current suit by the position of the honours between the seat (curSeat) and
// its partner: cash or keep the top card, play towards partner's touching honour, duck to the
// longer hand, unblock, hold back in trumps, or switch to a side singleton.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Sets decided when it chooses (chosenSuit, chosenCardIndex); one rule moves curSuit to the
// suit it plays.
void playHonourSuitRule(Flag& decided);
// Clears decided, then plays in the suit where the side holds the top card opposite a small
// card: low under an ace, else that suit's top card. curSuit is left at the suit.
void playTowardsTopCardSuit(Flag& decided);

// Neighbours of these rules.
// The first suit (spades, hearts, clubs, diamonds) that the start-of-play estimate flagged as
// lacking the ace on top in both hands of the declaring side (defenceSuitFlags) and that the
// seat holds; 0 none.
std::int32_t firstFlaggedHeldSuit();
// The last side suit in which the side holds the effective top card with a card in the other
// hand: partner's ace with a card of the seat's; partner's king over the seat's ace with three
// or more; once the ace has gone, partner's king with a second card and a card of the seat's,
// or the seat's king over partner's queen with a second card. 0 none.
std::int32_t findSuitWithTopCardOpposite();
