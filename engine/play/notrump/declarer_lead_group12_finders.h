// Suit finders for the declaring side's last notrump lead rules: a short honour holding in a
// suit both hands head with top cards, a bare king, and a suit still open to a signal.
#pragma once

#include "engine/core/types.h"

// The first suit where the leader's and partner's top cards are both the king or ace, one of
// them holds the queen or better singleton or doubleton, and the side's dealt length is seven or
// more, six or more once four cards of it are played. chosenSuit names it; curSuit unchanged.
bool findShortTopHonoursFitSuit();
// The first side suit in which curSeat's only card is the king and the side holds fewer than
// seven cards with dummy (0 none).
Suit findSuitSingletonKing();
// Some suit the leader holds has no master sequence for the side, an opponent has shown out of
// it and partner has not signalled in it. curSuit unchanged.
bool anySuitWithoutMasterSequence();
