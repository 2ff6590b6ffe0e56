// The call of a seat whose side has bid but is back at a first call (after a redouble): our
// suit again, partner's suit, notrump, a jump, game in partner's major, a double, or a pass.
#pragma once

#include "engine/core/types.h"

// On a bid: decided := 1, `strain` and newBidLevel set. On a double: the double is recorded
// and done := 1 (the caller returns at once). On a pass: keepContractMark := 1 and nothing
// decided. With nothing decided and no mark, the caller chooses.
void firstCallAcolRules(Flag& decided, Flag& done, char& strain);

// Partner's other major (spades after partner's hearts, else hearts) would beat the current
// contract as trumps: enough tricks and length for the level.
bool otherMajorFitsLevel();
