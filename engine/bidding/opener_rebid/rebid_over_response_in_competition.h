// The opener's rebid when partner has responded and the opponents compete.
#pragma once

#include "engine/core/types.h"

// By the length in partner's suit: notrump with their suit stopped, a new major, a long suit,
// the support double with exactly three cards (recorded here: done := 1), or the raise of
// partner's suit (an ace ask, a cue bid or a jump). passRequested := 1 asks the caller to pass.
// Otherwise decided := 1 with the strain in chosenStrain and the level in newBidLevel.
void rebidOverResponseInCompetition(Flag& decided, Flag& passRequested, Flag& done,
                                    char& chosenStrain);
