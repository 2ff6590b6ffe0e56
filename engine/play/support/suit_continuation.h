// The declaring side's continuation in the suit the hand evaluation proposes: which card to
// play now or whether to return to the leader's suit; and whether the side's top honours in a
// suit can be cashed without blocking.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

void endPlayTrumpTest(Flag& decided);
// endPlayTrumpTest's decision, kept only in a suit the side was dealt ace, king and queen of.
bool endPlayWithDealtHonours(Flag& decided);
bool plannedSuitAfterEndPlay();
bool longSuitJackTest();
bool singletonHonourOppositeLength();  // chosenSuit
bool singletonOppositeFourCards();     // chosenSuit
bool secondCardUnderDummyTop();        // chosenSuit, chosenCardIndex := 2
bool cashesWithoutBlock(std::int32_t suit);
// A side suit that cashes without blocking: chosenSuit and planSuit, planSeat := curSeat.
bool findUnblockedCashSuit();
bool findUnblockedCashSuitSafe();
