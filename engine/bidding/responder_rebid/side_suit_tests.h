// Side-suit tests of the responder's rebid that the opening choice asks as well: a side suit
// worth naming, and the stoppers in a major and a minor that a notrump call needs.
#pragma once

#include "engine/core/types.h"

// The first suit (spades, hearts, clubs, diamonds) worth naming beside the suits already
// shown: five cards, or four headed by the jack or better. The equal two-suiter's top suit (or
// else our last bid's suit) and our highest suit are skipped. 'b' when none.
char firstUnbidSuitLetter();

// The hand stops a major (hearts when our last bid was spades, else spades) and a minor
// (diamonds when partner's last call was clubs, else clubs). curSuit is left as it was.
bool majorAndMinorStopped();

// found := 1 when the hand stops the minor partner did not bid last (diamonds after his clubs,
// else clubs); found is left alone otherwise. curSuit is left on that minor.
void otherMinorStopped(Flag& found);
