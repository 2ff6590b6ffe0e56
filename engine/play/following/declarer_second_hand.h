// The declaring side's second hand (East or West, a defender having led): aces, masters and
// partner's short holdings.
#pragma once

#include <cstdint>

#include "engine/play/east_west/play_context.h"

// Chooses the seat's card with curSuit the suit led; the answer is the decided flag, the cursor
// and the recorded card. The result is not used by callers.
std::int32_t eastWestDeclarerSecondHandRules(PlayContext& ctx);

// Sets curSeat's mark in seatSuitMarksF for curSuit.
void markSeatSuitF();
