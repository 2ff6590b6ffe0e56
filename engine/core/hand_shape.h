// The shape of the hand under evaluation and tests of its holdings: balanced or not, the
// longest suit, voids, singletons and doubletons, five-four and six-four patterns, the suit a
// two-suiter bids, shortness points, and a few honour tests inside one suit.
//
// They read the hand under evaluation: workSuitLengths (the four lengths) and workHand (the
// cards of each suit, highest first). Suits are walked spades, hearts, clubs, diamonds (1 to 4)
// unless a test says otherwise. Suit letters answer '0' for none.
#pragma once

#include <cstdint>

// Shape tests.
bool isBalanced();          // 4-3-3-3, 4-4-3-2 or 5-3-3-2
std::int32_t notFive332();  // 0 for 5-3-3-2, else 1
std::int32_t notFour333();  // 0 for 4-3-3-3, else 1
std::int32_t notFour432();  // 0 for 4-4-3-2, else 1
std::int32_t notFive422();  // 0 for 5-4-2-2 unless the hand bids as a two-suiter, else 1
bool hasVoid();
bool hasSingleton();
bool hasDoubleton();
bool hasTwoVoids();
bool hasTwoDoubletons();
std::int32_t longestSuit();        // the strictly longest suit; 0 on a tie
std::int32_t longestSuitLength();  // its length; 0 on a tie
char equalTwoSuiterTopSuit();      // the higher of two equal suits of five or more
std::int32_t isFiveFour();         // a five-card and a four-card suit, not a two-suiter that bids
std::int32_t isSixFour();
std::int32_t isFiveFourWithVoid();
char twoSuiterBidSuit();    // the suit a two-suited hand bids first
char fourFourSuitChoice();  // the suit to bid among equal four-card suits
// Whether a Michaels cue bid is open to the hand's side: the convention is on, the side has
// not yet called, the opponents have bid a strain and have no seat mark.
bool michaelsShapeAllowed();

// Honour counts: suits headed by the ace; suits with the king first or second.
std::int32_t aceCount();
std::int32_t kingCount();

// Lengths.
char suitWithLength(std::int32_t n);     // the first suit of exactly n cards; 'b' none
char doubletonSuitChar();                // the first doubleton; '0' none
std::int32_t currentSuitLength();        // cards of workHand in curSuit; 0 for no suit
std::int32_t currentSuitLengthAtDeal();  // workSuitLengths of curSuit; 0 for no suit
// Length of the first suit of eight or more cards, its letter into out; 0 (out untouched)
// when there is none.
std::int32_t firstEightCardSuit(char& out);

// Holding tests.
std::int32_t secondSingletonSuit();        // another singleton beside the first; 0 none
bool aceDoubletonSuit();                   // last side suit of ace and one other into chosenSuit
std::int32_t solidTopRunOutsideLongest();  // length of a top run (A-K ... ) outside the long suit
bool hasPlainDoubletonOutside(std::int32_t suit);
std::int32_t suitHighCardPoints(std::int32_t suit);  // ace 4, king 3, queen 2, jack 1
bool longSuitHonoursBelowHalf();
bool outsideStrengthAboveEight(std::int32_t suit);
bool hasOutsideStopper(std::int32_t suit);
// A solid or near-solid long minor for a gambling 3NT, noting the acting seat in the alert
// flags for each minor that qualifies.
bool checkGambling3NT();

// Shortness points.
std::int32_t shortnessPointsOutsideOurSuit();
std::int32_t shortnessPointsAgainstTheirSuits();
