// The small operations with which an East-West rule turns its decision into the card to
// play. Each leaves the card at the cursor (curSeat, curSuit, curCardIndex), keeps the card
// winning the trick up to date where it says so and sets the caller's decided flag.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// curSuit := chosenSuit, curCardIndex := chosenCardIndex, decided. Neither records the card
// nor updates the winning card.
void takeChosenCard(Flag& decided);

// The seat's top card of curSuit, recorded as the card winning the trick; decided.
void playTopCard(Flag& decided);

// The seat's card in the suit led: the low card, the cheapest card that takes the trick from
// the opponents, or (declarer's side at level Advanced) the top of a doubleton that would
// block the suit partner is running. Leaves decided clear when the seat cannot follow.
void playWinningOrLow(Flag& decided);

// The low-card choice of playWinningOrLow by itself.
void followLowOrCheapWinner(Flag& decided);

// The seat's lowest card of the suit led (curSuit := the suit led); decided when found. With
// nothing led in a trump contract, the card of chooseCardWhenVoidOrSignal.
void playLowestInSuitLed(Flag& decided);

// Plays the card the driver marked in advance (ewCardChosenFlag) when the seat still holds a
// card of curSuit; otherwise leaves decided clear.
void playChosenIfFlagged(Flag& decided);

// The slot of the seat's lowest card of curSuit into curCardIndex and chosenCardIndex; 0 when
// void (curCardIndex then 1). A nonzero chosenCardIndex is finally copied into curCardIndex.
std::int32_t selectLowestInSuit();

// Marks, before the rules run, the cheapest card that beats the card winning the trick:
// dummy's (ewCardChosenFlagB, declaring side only, while dummy has still to play and unless
// skipDummy) or else the acting seat's (ewCardChosenFlag, its slot in chosenCardIndex).
// curSeat is restored; curCardIndex is left at 1.
void refreshEastWestCardChoice(bool skipDummy);

// The seat's top trump (curSuit := trumps, slot 1), made the winning card; decided.
void ruffWithTopTrump(Flag& decided);

// updateTrickWinner on the cursor card; decided.
void updateWinnerAndDecide(Flag& decided);

// Partner is winning and the seat's second card touches the winning rank: the usual choice
// (playWinningOrLow). Otherwise, with the master card and the last outstanding card of curSuit
// still out, cash the master. Returns whether it acted.
bool cashMasterOrFollowLow(Flag& decided);

// curSuit := the suit led; the seat's lowest card of it into chosenCardIndex and curCardIndex.
// False when nothing is led (curSuit then 0) or the seat cannot follow.
bool selectLowestInSuitLed();

// The seat's lowest card of curSuit that beats the winning card in its own suit:
// chosenCardIndex := its slot. False when none.
bool pickLowestCardBeatingWinner();
// The same, only when the left-hand opponent is marked in the winning suit.
bool pickLowestBeaterIfLhoMarked();
// The seat's lowest card of curSuit above both dummy's top card of it and the winning rank:
// chosenCardIndex := its slot. False when none.
bool pickLowestBeatingDummyAndWinner();
