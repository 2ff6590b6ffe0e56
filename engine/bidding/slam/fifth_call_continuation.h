// The side's fifth call when the slam conversation has nothing to do (no ace ask pending, no
// slam decided): bid on with a long suit, repeat or raise the side's suits, answer partner's
// 4NT, pass, or double for penalty. The routine makes the call itself.
#pragma once

// `strain` comes in as 'b' and leaves holding the chosen strain; the caller takes the call as
// made when it is no longer 'b'.
void fifthCallContinuation(char& strain);
