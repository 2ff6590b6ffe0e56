// The defender's signal when it cannot follow: a long suit's card, a suit-preference card for
// partner's ruff, or an attitude discard in a suit it wants led, normal or reversed under
// "myRevSignF".
#pragma once

#include "engine/core/types.h"

// For a seat void in curSuit: leaves the card to play at the cursor. decided := 1 when a signal
// or suit-preference card is fixed, played := 1 when the cursor card is to be played.
void chooseSuitPreferenceSignal(Flag& decided, Flag& played);

// With dummy void in a suit and the seat's counts matching one of the ruffing patterns, the
// suit partner should return: chosenSuit := it, suitPreferenceMemo := {it, curSeat}.
bool choosePreferredSuitForRuff();
