// Whether the declaring side still has a ruffing chance early in the play.
#pragma once

// False when a defender acts, after five completed tricks, or at the six or seven level;
// otherwise the acting hand (unless it is dummy) or dummy is void in some suit.
bool earlyRuffingChance();
