// The declaring side's suit decider in a suit contract: once a plan for the trump suit is under
// way, which suit the seat on play (curSeat) leads or plays, and which card of it.
#pragma once

#include "engine/core/types.h"

// Runs while `decided` is clear. A rule that decides leaves the suit in chosenSuit, the card
// slot in chosenCardIndex (1 the seat's top card of the suit) and sets `decided`; the plan memos
// (chosenSuitMemo and its flag, planSuit, planSeat, planFlag, planMemoD, playMemoI,
// playRuleFlagB) carry the plan to later tricks. Without the side's trump plan, or while
// declarer can ruff safely, the decider's own rules are skipped; whenever they leave the card
// open, the play of the planned suit (playDeclarerSuitFromPlan) chooses it.
void chooseDeclarerSuitPlay(Flag& decided);
