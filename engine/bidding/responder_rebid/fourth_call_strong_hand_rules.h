// The fourth call of a responder with a strong hand: raises to game and slam in partner's suit,
// notrump with the suits stopped, jumps in our own long suit, ace asks, a cue bid of their
// suit and the fourth suit.
#pragma once

#include "engine/core/types.h"

// Chooses the strain into `strainToBid` and the level into newBidLevel, and sets `decided`;
// the caller makes the call. Returns with nothing decided when no rule fits. Called only while
// nothing is decided.
void fourthCallStrongHandRules(Flag& decided, char& strainToBid);
