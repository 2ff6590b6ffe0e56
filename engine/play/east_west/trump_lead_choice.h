// Whether to lead trumps from a long fit headed by the three top honours.
#pragma once

// chosenSuit := the trump suit, always. True when the declaring side was dealt more than six
// trumps and the seat under the cursor and its partner hold the ace, king and queen of trumps;
// then trumpSafetyFlag := 1. False in notrump.
bool chooseTrumpLead();
