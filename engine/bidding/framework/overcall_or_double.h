// The acting seat's first call over the opponents' opening: a strong cue bid, a take-out or
// strong double, a notrump overcall, a jump overcall, a long-suit or pre-emptive overcall, a
// two-suited call, a natural overcall, or nothing.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// decided := 1 when a call was chosen or recorded; strain := the strain to bid ('b' none; a
// double is recorded here and leaves 'b'). The caller makes the bid.
void overcallOrDoubleRules(Flag& decided, char& strain);

// The balanced hand: a take-out double with both majors or a good five-card major, or a
// notrump overcall in the side's range.
void balancedOvercallOrDouble(Flag& decided, bool& wantDouble, char& strain);
// The natural overcall in the longest suit, when its tricks (d) are enough for the level.
void longSuitOvercall(std::int32_t tricks, Flag& decided, char& strain);
// The intermediate or weak jump overcall in the longest suit.
void jumpOvercall(Flag& decided, char& strain);
// The long-suit overcall choice, without the pre-empt marks over a two-level opening.
void preemptiveOvercall(char& strain, Flag& decided);
// The longest suit is a minor of five cards or more headed by the king or ace with the ten
// or better third.
bool goodFiveCardMinor();
