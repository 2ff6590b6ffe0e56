// Looking one round ahead in a suit where an opponent still holds a card above the seat's top
// card: the seat cashes its top card, the opponent wins, and is the seat's next card then the
// master?
#pragma once

#include "engine/core/types.h"

// With curSeat's top card of the suit (chosenSuit with useChosen, else curSuit) and the
// opponent's higher card counted as played, curSeat holds the master. Hands, played cards and
// the tentative stack are as before; curSuit is back unless the test stopped early with
// useChosen (then it is left on chosenSuit).
bool lookaheadAfterCashing(bool useChosen);

// The first opponent of curSeat (East then West for North-South, North then South for
// East-West) whose top card of curSuit beats curSeat's top card, with its own seat stamped in
// the record; a record of rank 0 when neither does.
TheDeckRec findOpponentCardAboveTop();
