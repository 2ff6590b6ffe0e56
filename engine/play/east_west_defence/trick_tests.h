// Tests on the trick in progress about the suit led (L) and the card winning the trick
// (trickWinningCard, rank W). Seat and partner are those of the cursor (curSeat).
#pragma once

// curSuit := the suit led (left so); the side's cards of it and the played cards make 13.
bool suitLedAllAccounted();
// W is the queen, the winner's partner holds the ace on top of L, the cursor partner's second
// card of L is not the king, and the highest played card of L is not the king.
bool queenWinningAceBehind();
// In curSuit, W is not the ace and every rank above W is among the first twelve cards of the
// seat or its partner.
bool ourSideHoldsAllAboveWinner();
// In curSuit, the seat's run of touching cards from the ace (looking no further than slot
// curCardIndex + 1) ends just above W; without such a run, the highest played card is W + 1.
bool aceRunReachesWinner();
