// Declarer's play from an East-West dummy when the dummy play's own rules left the card open:
// the fallback rules for following to the suit led. The seat to play (curSeat) is dummy, its
// partner declarer.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// On return with decided set, dummy's card is at curSuit / curCardIndex. With decided clear
// no rule applied and curSuit is the suit led.
std::int32_t eastWestDummyFallbackRules(Flag& decided);
