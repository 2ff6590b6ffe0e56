// Suit finders for the declaring side's last notrump lead rules: a bare king, and a suit still
// open to a signal.
#pragma once

#include "engine/core/types.h"

// The first side suit in which curSeat's only card is the king and the side holds fewer than
// seven cards with dummy (0 none).
Suit findSuitSingletonKing();
// Some suit the leader holds has no master sequence for the side, an opponent has shown out of
// it and partner has not signalled in it. curSuit unchanged.
bool anySuitWithoutMasterSequence();
