// The second suit of a six-card two-suiter, for the late rounds of the auction: the hand that
// has shown its long suit may still show the other.
#pragma once

// With no two equal suits of five or more: the first five-card suit (spades, hearts, clubs,
// diamonds) beside a six-card longest suit, 'b' when the longest suit is not six cards or no
// suit has five. With two equal long suits: the first other suit of exactly six cards, tried in
// a fixed order after the higher of the pair, 'b' when none.
char secondSuitOfSixCardTwoSuiter();
