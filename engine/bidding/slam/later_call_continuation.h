// The side's fifth and later calls when the slam conversation has nothing to do (no ace ask
// pending, no slam decided): bid on in the suits and notrump the side has shown, raise,
// cue-bid, ask for aces, repeat a suit, double for penalty, or pass. The routine makes the call
// itself.
#pragma once

// `strain` is set to 'b' on entry and leaves holding the chosen strain; the caller takes the
// call as made when it is no longer 'b'.
void laterCallContinuation(char& strain);
