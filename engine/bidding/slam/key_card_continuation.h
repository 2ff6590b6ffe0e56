// The asker's call after partner's later answer in a Roman Key Card (or Gerber) conversation:
// the answer to the queen ask, the six-level king steps, or the answer to a control ask. The
// asker places the final contract (six or seven of the agreed suit or of notrump, sometimes
// the long suit), passes, or bids on with the conversation still open.
#pragma once

#include "engine/core/types.h"

// Chooses the call for the acting seat. Out: `decided` set when a call is chosen (newBidLevel
// and `strain` hold it; the caller makes it), `pass` set when the seat passes (cleared at
// entry); neither set leaves the call to the caller. The caller's strain starts as 'b'.
void continueKeyCardSlam(Flag& decided, Flag& pass, char& strain);
