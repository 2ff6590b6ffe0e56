// Handing a chosen card over: the common last step of every card choice, its variants that set
// the per-suit card-choice flags first, and the flags themselves.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Plays the card at the cursor: decided := 1, the trick winner updated, chosenSuit and
// chosenCardIndex := the cursor. With two tricks to go the declaring side first switches to the
// first other suit it holds when partner's top card there is higher (an unblock), unless it is
// following to the suit led.
void playChosenCard(Flag& decided);

// The first suit other than curSuit that curSeat holds goes to chosenSuit; true when partner's
// top card there outranks the seat's (partner void: false). No such suit: false.
bool firstOtherSuitPartnerHigher();

// cardChoiceSuitFlags := the four values (spades, hearts, diamonds, clubs), then playChosenCard.
void playChosenCardWithSuitFlags(Flag spades, Flag hearts, Flag diamonds, Flag clubs,
                                 Flag& decided);

// In chosenSuit: the lowest card when the seat holds the master of the other suit of a two-suit
// ending (played with the flags); then, when the seat's length equals dummy's and its second
// card is the better, the top card is left at the cursor and topCard := 1. Otherwise curSuit :=
// suitToRestore.
void playLowOrTopOfChosenSuit(std::int32_t suitToRestore, Flag spades, Flag hearts, Flag diamonds,
                              Flag clubs, Flag& decided, Flag& topCard);

// Sets (never clears) the caller's flags, spades, hearts, diamonds, clubs, of the suits not to
// lead: the opponents' suit after their conventional 2C, and the suits whose counter in
// curSeat's block of seatSuitCounts is still running (the counter is lowered by one).
void setSuitFlagsForChoice(Flag& spades, Flag& hearts, Flag& diamonds, Flag& clubs);
