// The lead of the seat under the cursor (curSeat) in a suit contract: a suit it is void in while
// partner holds winners there (to ruff later), a suit to cash, or trumps when its trumps are
// lower than partner's where it matters. Records the trump plan when many tricks are needed.
#pragma once

// True with the suit to lead in chosenSuit; chooses no card and sets no decided flag. curSuit is
// kept.
bool chooseTrumpPlay();
