// Dummy's card when East or West declares and dummy plays second to a trick: the first-trick
// rules of the declaring side, the rules of phase one, then phase two, which ends in the
// declaring side's general second-hand rules.
#pragma once

#include "engine/play/east_west/play_context.h"

// curSuit is set to the suit led. On return the decided flag says whether a card is at the
// cursor (curSeat, curSuit, curCardIndex).
void eastWestDeclarerSecondHand(PlayContext& ctx);

// Partner's top card of curSuit is the master: the ace; the king with the seat holding the
// ace; or the king after the ace was played, while partner is not yet winning the trick.
bool partnerHoldsMasterOfSuit();
