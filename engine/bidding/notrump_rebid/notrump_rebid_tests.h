// Small tests of the third call after a notrump start: where the hand stands in the notrump
// range, and the suit choices the rules share.
#pragma once

#include <cstdint>

#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

// Above the bottom of the range: more than 12, 15 or 16 HCP.
bool aboveRangeMinimum();
// At the top of the range: exactly 14, 17 or 18 HCP.
bool atRangeMaximum();
// The longest suit, notrump when the longest length is shared; our suit raised to it.
void chooseLongestSuitOrNotrump(Flag& decided, char& strain);
// Our length in the suit a transfer in our saved call A's strain shows (a strain other than
// diamonds, hearts or spades counts as notrump, showing diamonds).
std::int32_t transferTargetLength();
// The cheapest four-card suit above our last call's strain (diamonds, hearts, spades); else
// diamonds over clubs and clubs otherwise.
char cheapestFourCardSuitAbove();
// Stores the support value for the suit our last call transfers to, leaving the last-call
// record as it was.
void storeTransferSuitQuality();
// A five-card or longer suit, or two or more tens and nines.
bool hasLengthOrIntermediates();
