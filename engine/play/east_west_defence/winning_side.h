// Who is winning the trick in progress, seen from the declaring side.
#pragma once

// The card winning the trick was played by dummy or by dummy's partner (declarer).
bool declaringSideWinningTrick();
// The winner holds the master card of the winning suit, or the winner's side holds the top
// cards there with the two hands' top cards touching. The cursor is kept.
bool trickWinnerSideHoldsMaster();
