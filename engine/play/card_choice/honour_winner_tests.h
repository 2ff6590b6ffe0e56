// Whether the honours of the seat under the cursor (curSeat) and its partner in a suit are
// all winners, tried by playing the seat's top card tentatively; and how the seat's next
// cards compare with dummy's. The played cards are left as they were.
#pragma once

// The honours of curSeat and its partner in curSuit all win.
bool ourSideHonoursAllWin();
// The same in chosenSuit, for curSeat / for its partner; the cursor is kept.
bool honoursAllWinChosen();
bool partnerHonoursAllWinChosen();
// curSeat's second and third cards of curSuit, against the cards played and dummy's top cards,
// are as good as equal.
bool compareCardWithDummy();
