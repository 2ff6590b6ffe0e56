// The slam rules of the fourth call after a suit start: a sign-off in our suit or in notrump, a
// cue bid of a first-round control, an ace ask, a direct small slam or a pass, from the aces and
// kings held and the partnership's points.
#pragma once

#include "engine/core/types.h"

// Chooses the call and makes none: a chosen call sets `callChosen` with `strain` and
// newBidLevel (the caller makes it); a pass sets `pass`. An ace ask is made in full by the ask.
// With partner's last call below the three level in another suit nothing is decided.
void fourthCallSlamRules(Flag& callChosen, Flag& pass, char& strain);
