// Whether the top card of the seat under the cursor (curSeat) in curSuit wins: second best with
// one card above it still out, or a next card that becomes master once the top card is played.
#pragma once

// The seat's top card of curSuit is the ten, jack, queen or king with exactly one card above
// it still unplayed (of the five highest played cards, 3, 2, 1 or 0 above it).
bool topCardWinsByPlayedCount();

// With the seat's top card counted as played, its second card is the next below the run of
// played cards from the ace; when someone other than partner is winning the trick, the second
// card must also reach the winning card. The played cards are as before afterwards.
bool simulateTopCardPlay();
