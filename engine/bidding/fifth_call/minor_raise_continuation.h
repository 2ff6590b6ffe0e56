// The opener's continuation when our side has agreed a minor low down (partner's raise of our
// minor at the two level): 3NT with a balanced 18-19, an ace ask, four of the minor as a
// key-card ask, a splinter, a cue bid, the cheapest notrump, or a strain chosen by stoppers and
// shortness. Both rule sets only prepare the call; the caller makes it.
#pragma once

#include "engine/core/types.h"

// Chooses the continuation in our agreed minor (the suit in curSuit as the caller left it).
// Always returns with decided set, newBidLevel and strain written.
void minorRaiseContinuation(Flag& decided, char& strain);

// The cheapest bid (newBidLevel '1') in the strain that suits a hand with no better call: our
// minor with six cards and shortness, a singleton ace, a major stopper (spades first), diamonds
// stopped beside clubs, else our minor. Always sets decided.
void stopperOrSingletonChoice(Flag& decided, char& strain);
