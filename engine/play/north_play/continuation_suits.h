// Long suits of the partnership (the seat under the cursor and its partner) to go on with: a
// suit of six or more cards between the hands that the seat holds, dealt the ace and king but
// not the queen as well, and not the trump suit once the trumps are drawn (not a suit the side
// has already planned while they are out).
#pragma once

// The first such suit: chosenSuit, true. curSuit is put back.
bool findFitSuitToContinue();
// Weighs each suit against the first such suit other than chosenSuit by the side's cards left
// in them: chosenSuit, true when such a suit exists. curSuit is put back.
bool chooseSuitToContinue();
