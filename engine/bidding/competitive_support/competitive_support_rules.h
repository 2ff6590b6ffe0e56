// The competitive support rules: the last step of a side's third call when its first bid was a
// suit. They answer the opponents' competition (their last bid, their strain, their doubles)
// and record the acting seat's call: a bid, a pass or a double.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// stopperScope and stoppedCount are the shown and stoppedSum answers of stoppedShownSuitPair.
// extraFlag is the caller's strong-hand flag; decided and chosenStrain may already hold the
// caller's choice, which is then recorded unchanged. The call is always recorded here (or a
// pending double left to the caller when nothing is decided).
void competitiveSupportRules(std::int32_t stopperScope, std::int32_t stoppedCount,
                             Flag& extraFlag, Flag& decided, char& chosenStrain);

// Over partner's undoubled bid below game in the auction our strong opening forces to game, the
// pass the third call's competitive rules chose gives way to the game the force names: bids it
// and keeps the contract, true when it was recorded. False, with nothing recorded, when the
// force does not hold (or the auction refuses the bid): the seat passes as its rule says.
bool bidTheForcedGameInsteadOfPass();
