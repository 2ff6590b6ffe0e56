// The double decisions many stage routines share.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Doubles for a lead and notes the strain and level partner is to lead against.
void decideLeadDirectingDouble(Flag& decided);

// A sound take-out double: values to act over their suit, and the shape or strength for it.
bool takeoutDoubleIsSound();
// The defence should beat the current call: kind 2 counts the quick tricks plus one, kind 3
// plus three, against the tricks the contract can lose; any other kind is false.
bool defenceBeatsContract(std::int32_t kind);
// Doubles (decided := 1) when the defence suffices and nothing is decided yet.
void doubleWhenDefenceSuffices(std::int32_t kind, Flag& decided);
// Chooses the penalty test by who made our side's last bid (written to kind) and doubles when
// it succeeds; decided := 1 only for a double.
void decidePenaltyDoubleByTricks(std::int32_t& kind, Flag& decided);
// The competitive call of a seat in competition: a penalty double of their first suit, a pass,
// a raise, the longest suit, or notrump with two equal suits. Makes its call itself, or none
// when the opponents have no saved call.
void competitiveLongSuitCall();
