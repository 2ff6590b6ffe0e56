// Responder's rebid (a side's fourth call) in a suit auction: slam drives and games in the long
// suit partner has bid, game raises of our last-bid suit, notrump with the other suits stopped,
// new suits with a long suit, the cue-bid continuation, and stopping in a game reached.
#pragma once

#include "engine/core/types.h"

// Makes the call itself and sets decided, or stops (keepContractMark with decided).
void fourthCallSuitRules(Flag& decided, char& strain);
