// The strain of a side's fourth call when the side has named no suit of its own: our recorded
// strain, our longest suit, notrump or the strain of saved call D; or no bid.
#pragma once

#include "engine/core/types.h"

// Sets `decided` with `strain`, or `noBid`, or nothing (when our side has named a suit). Writes
// no level: the strain is bid at the caller's newBidLevel.
void noSuitNamedStrainRule(Flag& decided, Flag& noBid, char& strain);
