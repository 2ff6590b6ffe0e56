// The new-suit choices of a response in competition: which suit to show, whether the hand is
// worth a new suit at the two level or 2NT, and the major of a five-four hand.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Walks hearts, diamonds and clubs for a suit to show; notrump or an inverted minor raise on
// the way. Sets decided when the walk ends by choosing.
void chooseNewSuitResponse(std::int32_t stopCount, Flag& newSuitChosen, Flag& decided,
                           char& responseStrain);
// A new suit with the two-over-one mark, or 2NT, when the hand is worth it; else the choice is
// undone.
void twoLevelNewSuitOrNotrump(std::int32_t stopCount, Flag& newSuitChosen, Flag& decided,
                              char& responseStrain);
// The suit to show for curSuit; all unchanged when none.
void pickResponseSuit(Flag& decided, Flag& newSuitChosen, char& responseStrain);
// The four-card major of a five-four hand: 's', 'h' or '0'.
char fourCardMajorToShow();
