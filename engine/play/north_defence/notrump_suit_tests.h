// Notrump suit tests of North's play: the marks of the best suits and whether a chosen suit is
// safe to lead.
#pragma once

// Clears curSuit's flag in bestSuitMarks.
void clearBestSuitMark();
// Leading chosenSuit is safe: the seat holds a master somewhere, the pair's honours there do
// not all win, in a trump contract with trumps out fewer than five of it are played, the top
// cards are not ours, and partner cannot win elsewhere. chosenSuit is kept.
bool chosenSuitSafeToLead();
// Only with a short combined suit: the first suit marked in bestSuitMarks (spades, hearts,
// diamonds, clubs) that curSeat holds, with neither its top card, the highest card played nor
// partner's top card the ace: chosenSuit := it, true.
bool pickMarkedSuitWithoutAce();
