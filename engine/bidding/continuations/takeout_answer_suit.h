// The suit in which the acting seat answers a double of the opponents' bid: the longest suit
// of four or more cards they have not named, with fixed preferences between the majors and
// between the minors.
#pragma once

#include "engine/core/types.h"

// Clears `found`, then gives the strain letter 's', 'h', 'd' or 'c' of the chosen suit and sets
// `found` to 1; gives ' ' and leaves `found` clear when no suit answers (their strain notrump,
// none, or no suit long enough).
char chooseTakeoutAnswerSuit(Flag& found);
