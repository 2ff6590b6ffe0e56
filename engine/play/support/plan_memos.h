#pragma once

// The plan memos noted when a trick is complete: which seat holds the running winners of a
// suit, read by the play rules when they choose a suit to lead or a card to play.

// Reads the finished trick and updates planMemoA, planMemoB and chosenSuitMemo.
void recordTrickEndPlan();
