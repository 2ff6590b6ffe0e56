// Taking back the last trick, or the cards of the trick in progress, for the user's undo.
#pragma once

// Takes back the cards of the trick in progress or, when none has been played, the last
// completed trick: the cards return to their hands, the counters, the trick history and the
// inferences the cards caused step back, and North's planning state is restored. Leaves
// curSeat and curSuit on the seat and suit of lastTrickWinner.
void undoLastTrick();
