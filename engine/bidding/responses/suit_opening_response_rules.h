// The response cascade of a side's second call when its first call was a bid in a suit: as a
// rule the responder's first call after partner's suit opening or overcall.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Chooses the response. A bid comes back through bidStrain (newBidLevel holding its level)
// with decided set; a pass through passRequested; callMade when a rule made the call itself.
// The returned character has no meaning.
char suitOpeningResponseRules(std::int32_t stoppedSideSuits, Flag& decided,
                              Flag& minorJumpRaiseMark, Flag& cueRaiseMark, Flag& goodSuitMark,
                              Flag& passRequested, Flag& callMade, Flag& continuationFlag,
                              char& bidStrain);
