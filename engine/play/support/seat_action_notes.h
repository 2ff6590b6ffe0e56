// Notes of which seats have played a middle card or an edge card to the suit led, read by
// the defence against declarer's notrump play, and the user's card sorted into them.
#pragma once

// Notes curSeat, with a middle card (six to jack), for the suit led to the current trick:
// in the first record, or in the second when another seat is already noted in the first.
void noteSeatActionA();

// The same for an edge card (two to five, queen to ace).
void noteSeatActionB();

// Sorts the user's card at the cursor into the middle-card note (six to jack) or the
// edge-card note (two to five, queen to ace), and records it as a signal card.
void noteUserCardSignal();
