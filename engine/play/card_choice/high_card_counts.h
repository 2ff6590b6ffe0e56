// Counts of the high cards of a suit the seat under the cursor can see.
#pragma once

// In chosenSuit (useChosen) or curSuit: the cards jack or higher among the first four of
// curSeat's holding, of the played cards and (countPartner) of partner's holding are exactly 3.
bool countHighCards(bool countPartner, bool useChosen);
