// The shown-out marks of the play read and written for the acting seat's side.
#pragma once

// curSeat holds curSuit and both its opponents have shown out of it.
bool opponentsBothShownOut();

// Sets curSeat's shown-out mark for the trump suit; nothing in notrump.
void markSeatShownOutOfTrumps();
