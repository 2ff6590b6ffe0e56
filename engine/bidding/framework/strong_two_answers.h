// Responder's first answer to partner's strong two-level opening when the side plays weak
// twos: the negative, a positive suit or notrump, and the answers over interference.
#pragma once

#include "engine/core/types.h"

// Writes the answer into strain ('b' on entry, a pass) and newBidLevel and sets decided; only
// the penalty double is recorded here. The caller makes the call.
void strongTwoAnswerRules(Flag& decided, char& strain);
