// The suit choice of the fourth call after a suit start: notrump, a raise of partner's last
// suit, a return to our own last suit, the acting hand's long suit, a game jump or a pass, from
// the lengths held in partner's suit and ours, the points and the stoppers.
#pragma once

#include "engine/core/types.h"

// Chooses the call and makes none: a chosen call sets `callChosen` with `strain` and
// newBidLevel (the caller makes it); a pass sets `pass`; some hands are left to the caller.
void fourthCallSuitChoiceRules(Flag& callChosen, Flag& pass, char& strain);
