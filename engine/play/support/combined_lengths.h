// Lengths and counts of the play: the partnership's combined length as dealt (ourSuitLengths),
// the suits the acting hand (actingHeldCounts) and dummy (dummyHeldCounts) still hold, and
// whether the acting hand can lead a suit without blocking its partner.
#pragma once

#include <cstdint>

// ourSuitLengths := the lengths of the hand under evaluation (workSuitLengths) plus dummy's
// lengths at the start of play (dummyOriginalLengths), suit by suit.
void computeCombinedSuitLengths();

// The combined length of curSuit; any suit other than spades, hearts or clubs reads the
// diamonds entry.
std::int32_t lengthWithDummy();
// The combined length of the given suit; 0 for a suit outside 1..4.
std::int32_t lengthWithDummyOf(std::int32_t suit);
// The combined length of chosenSuit, read as lengthWithDummy reads curSuit.
std::int32_t lengthWithDummyOfChosen();
// Dummy's length in trumps at the start of play (read as lengthWithDummy reads a suit).
std::int32_t dummyOriginalTrumpLength();

// Tricks played, the acting hand's trumps and its cards of the suit make 13.
bool holdsOnlySuitAndTrumps(std::int32_t suit);
// The trumps played and those of the acting hand and dummy do not make 13.
bool trumpsStillHidden();
// The acting hand's cards of curSuit and the played cards of it make 13; false for the suit
// led to the current trick, and in a trump contract while the trumps are not accounted for.
bool actingHandHoldsRestOfSuit();
// Some seat has played more than seven cards.
bool anySeatPlayedEightCards();

// The suit strictly longer than each other in curSeat's remaining hand (dummy's counts when
// curSeat is dummy, else the acting hand's); 0 when none.
std::int32_t strictlyLongestSuitOfCurrentHand();
// The side suit (every suit in notrump) in which dummy holds strictly fewer cards than in every
// other; a void counts as 14; 0 when none.
std::int32_t shortestSuitNotTrump();
// Dummy still holds cards in exactly n suits; every suit it holds is written to chosenSuit, so
// the last one is left there.
bool dummyHoldsSuitCount(std::int32_t n);
// The first suit dummy is void in while curSeat holds cards of it, left in curSuit.
bool firstSuitDummyVoidSeatHolds();
// Dummy holds a single card of chosenSuit.
bool dummySingletonInChosen();

// In every suit curSeat's holding leaves its partner free to run the suit.
bool noSuitBlocksPartner();
// The acting hand (dummy when dummy acts) holds cards of curSuit, and partner holds more of it
// or curSeat is void in it.
bool nextCardIsSafe();
bool nextCardIsSafeInSuit(std::int32_t suit);
// With n the acting hand's count of curSuit (dummy's when dummy acts): n > 0 and partner holds
// exactly n cards (partnerLacksCardAtCount, finesse_notes.h, asks for fewer).
bool cardAfterCountIsLast();
