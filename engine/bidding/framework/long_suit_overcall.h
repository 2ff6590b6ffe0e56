// The long-suit overcall: whether the acting seat's longest suit is worth a natural, jump or
// pre-emptive call over the current call, and at which level.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Sets newBidLevel and strain, and decided := 1 when the suit is to be bid (the caller makes
// the call); preempt := 1 when the call is pre-emptive. Mode 1 skips the opening checks
// (a side four-card major, the points, the opponents' suit).
void chooseOvercall(std::int32_t mode, char& strain, Flag& decided, Flag& preempt);

// The longest suit has exactly seven cards, beside two doubletons.
bool sevenCardSuitTwoDoubletons();
// 2 with four hearts outside the longest suit, else 1 with four spades outside it, else 0.
std::int32_t otherFourCardMajor();
