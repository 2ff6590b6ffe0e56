// Whether the hand stops the suit of partner's last call.
#pragma once

// Ace, K-x, Q-x-x or J-x-x-x in the suit of partner's last call; curSuit is left as found.
bool partnerLastCallSuitStopped();
