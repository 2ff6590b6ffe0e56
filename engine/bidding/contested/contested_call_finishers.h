// Routines that finish a contested second call: the better of the two suits the opponents
// have not shown, the cue bid of their suit, and the raise of our suit by combined points.
#pragma once

#include "engine/core/types.h"

// After the opponents have shown two suits: bids the longer of the other two at the cheapest
// level when its length allows the level, else passes. strain holds the suit bid ('b' none).
void bidBetterOfUnbidSuits(char& strain);

// Cue-bids the opponents' last strain at the cheapest level, a strong artificial call.
void cueBidTheirSuit();

// Raises our side's last-call strain to the level the combined points allow, or asks for aces
// with shortness in their suit. refused := 1 when no raise is possible; the caller then passes.
void raiseOurCallByPoints(Flag& refused, char& strain);
