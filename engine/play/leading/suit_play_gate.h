// The last rules of the declaring side's slam groups in North's tree: with the longest dealt
// suit the suit to establish and trumps still out, cash its king when the ace is out, or hand
// the suit choice to the suit decider.
#pragma once

#include "engine/play/leading/north_decision.h"

// Runs while d.decided is clear. The king rule leaves its card in chosenSuit and
// chosenCardIndex and remembers the suit; the hand-over sets playRuleFlagB first.
void runSuitPlayGate(NorthDecision& d);
