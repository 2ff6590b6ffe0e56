// The trump a seat plays when it cannot follow to the suit led and has decided to ruff (a low
// ruff, the top trump, the second trump, or an over-ruff), and the control test that rule sets
// ask before discarding or cashing.
#pragma once

#include "engine/core/types.h"

// With curSuit the suit led on entry: chosenSuit := the suit led, curSuit := trumps, and the
// trump in curCardIndex; decided, and the card winning the trick brought up to date. Called
// only for a seat that holds a trump and no card of the suit led.
void ruffWhenVoid(Flag& decided);

// Some suit other than the suit led is wholly in the partnership's control. curSuit restored.
bool otherSuitUnderControl();

// curSuit may serve as a control: notrump, trumps accounted for, or the planned trump suit.
bool suitUsableForControl();

// Second or third hand: an opponent's top card of the card's suit is above it.
bool opponentHoldsHigherCard(const TheDeckRec& card);

// The seat's lowest card of curSuit of the winning suit that ranks at least the winning card:
// curCardIndex := its slot.
bool lowestCardBeatingWinner();
