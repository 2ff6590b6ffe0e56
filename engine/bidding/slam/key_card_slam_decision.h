// The asker's decision after partner has answered our ace or key-card ask, for a side that plays
// Roman Key Card: a further ask (5NT, 5C, 6NT, the queen ask), a final contract, a pass that ends
// the conversation, or nothing, when the caller's own slam rules are to decide.
#pragma once

#include "engine/core/types.h"

// Clears `pass` and leaves `decided` as it finds it. A chosen call sets `decided`, with its level
// in newBidLevel ('1' the cheapest) and its strain in `strain`; the caller makes it. `pass` set:
// the seat passes and the conversation ends. Neither set: the caller's rules go on.
void decideKeyCardSlam(Flag& decided, Flag& pass, char& strain);
