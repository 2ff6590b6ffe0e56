// The penalty double of the opponents' contract: a slam with the trump ace (and king), a low
// contract where our side has trumps and tricks, or a contract the honour tricks defeat.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Doubles the current contract for penalty when one of the three tests holds and records the
// double; decided := 1 then. `kind` is scratch (0 or 2 is written before the trick test).
void considerPenaltyDouble(std::int32_t& kind, Flag& decided);

// Doubles when the honour tricks of the given kind defeat the contract, nothing is decided
// yet and partner is not the doubler of record.
void doubleIfTricksEnough(std::int32_t kind, Flag& decided);
