// The suit to play when the acting hand is void in two suits, chosen by comparing its lengths
// in the two suits it holds with the dummy's; and the count of tricks curSeat's side can count
// on (its top winners plus the tricks it has won).
//
// The acting hand's counts are actingHeldCounts, the dummy's dummyHeldCounts. The three
// pickers set chosenSuit to 0 first and answer true exactly when they leave a suit there;
// with other than two voids in the acting hand they answer false.
#pragma once

#include <cstdint>

// A held suit that the dummy also holds while it is void in the other one.
bool pickSuitAgainstTwoVoids();
// A suit the dummy is void in, chosen by which suits the dummy still holds.
bool planSuitPlay();
// For the defence: the suit where the dummy is shorter than the acting hand, or on equal
// lengths the weaker suit, switching to the other suit when all of its cards are placed.
// curSuit is kept.
bool planDefencePlay();
// Of the pair (a, b), the suit not in chosenSuit becomes curSuit; when every card of it is in
// the acting hand, the dummy or played, it becomes chosenSuit and is the answer; otherwise
// the answer is that count.
std::int32_t otherSuitIfAllAccounted(std::int32_t a, std::int32_t b);
// With a high card at the cursor below the top, moves curSuit to the other held suit when the
// seat holds three or more there headed by the king or ace and the dummy is void in curSuit.
// chosenSuit := 0; always answers false.
bool switchSuitAgainstTwoVoids();
// The side's sure winners in the four suits plus the tricks it has won. curSuit is kept.
std::int32_t sideWinnersPlusTricks();
