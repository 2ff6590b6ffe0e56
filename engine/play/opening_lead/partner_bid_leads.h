// The opening lead against notrump after partner's bidding: partner's suit as shown by a
// natural bid, a double or a two-suited cue bid, led by the card rules.
#pragma once

#include "engine/core/types.h"

// Chooses the lead into chosenSuit / curCardIndex and records it; the flag stays clear when
// no rule chooses.
void chooseLeadAfterMichaelsHigher(Flag& decided);

// The first suit other than curSuit that curSeat holds and the lead rules noted (suitFlagsF):
// chosenSuit := it; curSuit is kept.
bool findNotedSuitHeld();
