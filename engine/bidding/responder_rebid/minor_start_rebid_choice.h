// The responder's rebid after a start in a minor: a raise, the ace ask, a notrump probe or a
// slam in the agreed minor. It chooses and leaves the call to its caller.
#pragma once

#include "engine/core/types.h"

// Sets decided when a strain (and perhaps a level in newBidLevel) is chosen into strain, or
// passRequest when the caller should pass; with neither set nothing was chosen. The ace ask is
// prepared, not made. The caller's strain is kept where the notrump probe finds no major to
// show.
void minorStartRebidChoice(Flag& decided, Flag& passRequest, char& strain);
