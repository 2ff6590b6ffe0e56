// The fallback module's branch for a singleton ace in a long suit (the seat's, or partner's
// singleton opposite the seat's ace) at a slam or in the suit the opponents first ruffed, with
// trumps still out: slam plans that cash the ace, ruff out a suit or lead through dummy.
#pragma once

#include "engine/core/types.h"

// Runs the branch with curSuit on the singleton-ace suit; sets decided when a rule settles the
// card (chosenSuit and chosenCardIndex).
void fallbackSingletonAceBranch(Flag& decided);
