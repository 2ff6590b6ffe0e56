// The last choices of a first call that no rule has decided: a long-suit pre-empt or opening
// by strength, the long suit, and the better minor.
#pragma once

#include "engine/core/types.h"

// The fallback of the opening rules: a long-suit overcall, then by strength the long suit or
// a minor. shapeFlag := 1 when a six-card suit is bid at the one level.
void firstCallFallbackChoice(char& strain, Flag& decided, Flag& shapeFlag);

// The first six-card suit (spades, hearts, diamonds, clubs), else without ACOL the better
// minor; a weak seven-card hand beside a higher two-suiter decides nothing.
void fallbackSuitChoice(char& strain, Flag& decided, Flag& shapeFlag);

// The minor to open with no five-card major: 4-4 diamonds, the equal two-suiter's top suit,
// 3-3 by quality, else the longer; then the choice is checked against the opponents' suit.
void minorOpeningChoice(char& strain, Flag& decided);
