// Per-suit marks of the play: a side's letters in a suit, and the suit the last leader led.
#pragma once

// Records the seat letters of curSeat's side in the per-suit letter marks (seatSuitMarksD) of
// curSuit: 'E' and 'W' in East's and West's blocks for an East or West seat, 'N' and 'S' in
// North's and South's otherwise. Nothing for a suit outside 1..4.
void markSuitSideLetters();

// Marks curSuit in seatSuitMarksF (blocks North, South, East, West) for the seat that led the
// last completed trick (the seat of lastTrick's first card). Nothing for a seat or suit outside
// 1..4.
void markSuitLedByLastLeader();
