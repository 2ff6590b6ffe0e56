#pragma once

// What each card committed to a trick tells about the hands: voids, ruffs, honours denied
// and the defenders' signals, written into the memory tables the computer's play rules read.

// Draws the inferences of the card under the cursor, just placed in the current trick.
void recordCardInferences();

// The suit under the cursor when its best-suit mark is still set; 0 otherwise.
int currentSuitIfBestMarked();

// True when the card under the cursor touches a sequence known from dummy's holding and the
// cards already played, so that it carries no signal.
bool cardTouchesKnownSequence();

// Marks the seat under the cursor as having ruffed the suit led.
void markSeatRuffedSuitLed();

// Marks the seat of the card that was winning before the card under the cursor as known in
// the trump suit.
void markWinnerInTrumps();

// True when the trick card at position k is of the suit of the card that was winning before
// the card under the cursor and its rank is among the played cards of that suit.
bool trickSeatAmongPlayedRanks(int k);

// Stores the card under the cursor as a signal card of its seat in its suit (two at most).
void recordSignalCard();
