// The opening lead's memory of the card each seat led in a suit.
#pragma once

// Remembers the rank of the card at the cursor as the first remembered rank of curSeat in
// curSuit (seatSuitSignalTable); nothing for a cursor off the hand.
void rememberLeadRankBySeatAndSuit();
