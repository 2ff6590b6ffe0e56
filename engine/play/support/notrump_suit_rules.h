// Rules for the suit noted for notrump play (notrumpLeadSuit): whether to play it now and with
// which card, taking into account how the opponents' defence to a notrump opening reads the
// left-hand opponent's overcall.
#pragma once

#include "engine/core/types.h"

// The decided flag tells whether a card was fixed. curSuit starts on the noted suit; when the
// rules end without deciding (and after some decisions) it is left on the suit of the last
// trick's winning card.
void playNotrumpLeadSuitRules(Flag& decided);
