// Master cards and top cards: whether the seat under the cursor holds the highest card of a
// suit not yet played, and whether it and its partner together hold the top cards.
#pragma once

#include <cstdint>

// curSeat holds the master card of curSuit: the ace, or the card just below the unbroken run
// of top cards already played. False for a void or a suit outside 1..4.
bool holdsMasterCard();

// curSeat and its partner hold the top cards of the suit (chosenSuit with useChosen, else
// curSuit) in one of the recognised patterns of their top cards and the cards played.
// curSuit is kept.
bool ourSideHoldsTopCards(bool useChosen);

// The first suit (a side suit in a trump contract) in which the dummy holds a single card and
// curSeat holds the master card: true with that suit left in curSuit; otherwise curSuit is
// kept and the answer is false.
bool dummyMasterSingletonSuit();

// The first suit other than the excluded one that curSeat can run: it holds the master, or
// (for the declaring side) it and its partner hold two or more each with the top cards and
// equivalent top cards; taken only when the seat's top card does not block the partner.
// 0 when none. curSuit is kept.
std::int32_t findSuitWithMasterForPlay(std::int32_t excludedSuit);
