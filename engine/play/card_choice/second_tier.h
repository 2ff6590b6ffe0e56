// The second tier of the general card chooser: a fixed sequence of rules that may move the
// cursor or mark a suit whose low card is to be played, ending with the card played.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// keySuit, switchSuit and fallbackSuit are suits of the caller's working state; memoAltSuit the
// alternative to the memo suit; restoreSuit the suit a failed mark test restores; stage the
// caller's sweep. The four flags (spades, hearts, diamonds, clubs) are stored into
// cardChoiceSuitFlags with the card. Sets logicErrorFlag when no card can be found.
void chooseCardInSuitSecondTier(std::int32_t keySuit, std::int32_t switchSuit,
                                std::int32_t fallbackSuit, std::int32_t memoAltSuit,
                                std::int32_t restoreSuit, std::int32_t stage, Flag skipSwitch,
                                Flag spades, Flag hearts, Flag diamonds, Flag clubs, Flag& decided,
                                Flag& markOut, Flag& suitMarked);
