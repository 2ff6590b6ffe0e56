// The asker's decision after partner's key-card answer when the conversation falls in our
// side's sixth call or later (or the fifth call after an inverted minor raise): six or seven of
// the agreed suit, one more ask, a pass, or a sign-off.
#pragma once

#include "engine/core/types.h"

// Clears `pass`. Every path decides: `pass` set, the seat passes; otherwise `decided` is set
// with the call's level in newBidLevel ('1' the cheapest) and its strain in `strain`, and the
// caller makes it.
void decideLateKeyCardSlam(Flag& decided, Flag& pass, char& strain);
