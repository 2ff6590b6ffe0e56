// The second suit of a two-suited hand, as the two-suited calls name it.
#pragma once

// The first suit (spades, hearts, clubs, diamonds) other than the suit the two-suiter bids
// (or, when it bids none, the top suit of an equal two-suiter) that holds four or more cards;
// 't' when there is none. A shorter suit that merely comes first in that order is never the
// second suit of a two-suiter, so a singleton spade beside long hearts and clubs is passed over.
char otherFourCardSuitOfTwoSuiter();
