// Side-suit tests of the responder's rebid that the opening choice asks as well.
#pragma once

// The first suit (spades, hearts, clubs, diamonds) worth naming beside the suits already
// shown: five cards, or four headed by the jack or better. The equal two-suiter's top suit (or
// else our last bid's suit) and our highest suit are skipped. 'b' when none.
char firstUnbidSuitLetter();
