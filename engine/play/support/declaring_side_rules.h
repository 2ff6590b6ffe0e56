// Four small rule sets of the declaring side that fix the card to play: entries to partner,
// ruffs and low trump leads in suit contracts; the card once the notrump lead suit is chosen;
// following the remembered plan; and whether the side's winners make the contract by the
// trick target of the plan. A rule that decides leaves the suit in chosenSuit, the card in
// chosenCardIndex (1 for the top card, else the lowest) and sets the decided flag.
#pragma once

#include "engine/core/types.h"

// Entries, ruffs and trump leads for suit contracts; decides nothing when every step fails.
// curSuit is put back.
void declarerEntryAndRuffRules(Flag& decided);
// The card in chosenSuit, the notrump lead suit: true when a card was fixed.
bool playChosenSuitHonourRule(Flag& decided);
// Follows the remembered plan. True (no card fixed) when the plan's suit runs to the contract
// or a long suit with the top three honours is noted; otherwise false, with the decided flag
// telling whether a card was fixed.
bool followPlanSuitRule(Flag& decided);
// By planTrickTarget: the trump honours the target needs are ours and the side's winners make
// the contract. Leaves curSuit on trumps.
bool trumpWinnersMakeContract();
