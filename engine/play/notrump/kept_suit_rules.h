// The rules for the suit notrump play keeps in notrumpLeadSuit when the declaring side plays
// on in it: cash it, lead low in it, unblock it, cross to partner or switch, with the plans
// they record for later tricks.
#pragma once

#include "engine/core/types.h"

// The decided flag tells whether a card was chosen (or the side's card rules chose it).
// Undecided, curSuit is left on the suit the last rule named (the suit won last, mostly).
void playKeptNotrumpSuitRules(Flag& decided);

// In playMemoSuitB: curSeat's top two cards touch, its top card the next card below the run
// of played cards from the ace (or the king, or the queen when the king is the highest played).
bool memoSuitTopTwoTouching();
// Exactly two side suits without a master sequence that both hands hold, a suit headed by
// curSeat's king third or longer that no opponent has shown out of: the first other suit the
// seat holds where the left-hand opponent is not marked goes to chosenSuit. curSuit unchanged.
bool findSuitBesideKingStopper();
