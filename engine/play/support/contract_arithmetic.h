// Contract arithmetic for the play: whether a number of further tricks brings the side of the
// seat under the cursor (curSeat) to the contract or past the defenders' limit. "Make" means
// reaching level + 6 tricks and "set" exceeding 7 - level, whichever side curSeat is on. A seat
// outside 1..4 answers false.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// n more tricks bring curSeat's side to level + 6.
bool wouldMakeContractWith(std::int32_t n);
// n more tricks take curSeat's side past 7 - level.
bool wouldSetContractWith(std::int32_t n);
// n more tricks take curSeat's opponents past 7 - level and, with needTop, curSeat's top card of
// curSuit beats the cards played (seatTopBeatsPlayed).
bool opponentsWouldSetWith(std::int32_t n, bool needTop);
// Sets flag when test is false, or when curSeat's top card of curSuit is above every card played,
// is the nine or higher and has a second card beside it; otherwise leaves flag alone.
void seatTopBeatsPlayed(bool test, Flag& flag);

// curSeat's winners from the top of each suit (and its safe trumps) bring its side exactly to
// the contract.
bool topWinnersMakeContractExactly();
// curSeat's trumps are safe and enough for the contract; sets playRuleFlagB.
bool trumpTricksMakeContract();
// Ruffing out suit a after cashing a singleton master makes the contract: that master's suit in
// chosenSuit and chosenSuitMemo, suitChoiceFlags[1] set.
bool ruffingPlanMakesContract(std::int32_t a);
