// Counts and length tests on the suits for the East-West rules: dummy's length in the suit
// led, the longest suit by the cards still held, whether the side's top cards draw the cards
// the opponents still hold. "The counts in use" are dummy's (dummyHeldCounts) when the acting
// seat is dummy, else the acting hand's (actingHeldCounts).
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// By the counts in use, trumps are strictly the longest suit; false in notrump.
bool trumpSuitStrictlyLongest();
// Dummy holds exactly one / no card of the suit led; false with nothing led.
bool dummySingletonInSuitLed();
bool dummyVoidInSuitLed();
// Dummy holds at least as many of curSuit as the acting hand; false without a curSuit.
bool dummyAtLeastAsLong();
// The first suit with exactly two cards by the counts in use; 0 when none.
std::int32_t firstDoubletonSuit();
// The cards played of curSuit and the acting hand's cards of it make 13.
bool suitAllAccountedWithOwn();
// Partner's trump at the slot of the trump count that matters ranks above the seat's top trump,
// and that count (alone or with the side suits the seat controls) equals the tricks left.
bool partnerTrumpsOutrankForRest();
// The seat's top cards of curSuit (with partner's) draw every card the opponents can hold.
bool topCardsDrawOpponents();
