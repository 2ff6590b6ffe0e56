// The control tests of the late slam rules: which suits still lack a first-round control (an
// ace or a void shown by a cue bid or found in a hand), and whether the hand under evaluation
// holds the kings and queens a grand slam wants.
//
// firstRoundControls keeps a byte per suit in the order spades, hearts, diamonds, clubs, 1
// while that suit's control is unaccounted for; the answers below are in suit numbers
// (spades 1, hearts 2, clubs 3, diamonds 4).
#pragma once

#include <cstdint>

// The suit number of the one suit still lacking first-round control; 0 when none or several.
std::int32_t singleSuitNeedingControl();
// Clears the flag of every suit in which the hand holds the ace or a void, then answers whether
// no suit lacks first-round control any longer. Flags cleared here stay cleared.
bool allSuitsControlled();
// The hand holds the ace, or a void, in every suit still lacking first-round control: a
// singleton there controls the second round only. Reads the flags without clearing any.
bool aceOrVoidInEveryOpenSuit();
// The hand holds the king of every suit, or is void in it.
bool kingOrVoidInEverySuit();
// Exactly three suits hold the queen under a higher honour (or are void), and the hand does
// not hold the ace, king and queen of our side's highest named suit.
bool queenOrVoidInThreeSuits();
