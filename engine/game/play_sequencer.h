// The play-turn sequencer: works out the seat to play from the trick's leader and the
// position in the trick, makes it the acting seat with its hand loaded, and lets the play
// tree for a lead or for a following card choose the card, which is left at the cursor for
// the table to commit. For the user's own seats it only prepares the hand, unless a hint
// was asked for. The last trick is played out without the trees.
#pragma once

#include <cstdint>

// One turn of the play.
void sequencePlayTurn();

// The seat's card step: the acting seat's card is chosen and left at the cursor, with the
// card winning the trick updated for it.
void chooseActingSeatCard();

// Make North (South) the acting seat with its dealt hand loaded and its held cards counted,
// for a seat the user plays; unless the table is on hold, check the hint request.
void setupNorthForHuman();
void setupSouthForHuman();
void setupSouthForHumanAgain();

// Make the seat the acting seat, load and count its dealt hand and its held cards, without
// copying into the playing hand.
void loadNorthQuietly();
void loadEastQuietly();
void loadSouthQuietly();
void loadWestQuietly();

// The acting seat's held count in dummy's shortest suit (also left in shortestSuitCount).
std::int32_t otherLengthInShortestSuit();

// Every seat has played at least twelve cards: the last trick is under way.
bool allSeatsNearEnd();

// At the end of a trick the winning card becomes lastTrickWinner (its seat leads next) and a
// North-South winner adds a trick to nsTricksWon.
void currentCardBecomesBest();

// Plays the last trick out: each seat plays its only card.
void autoPlayLastTrick();
