// The defence's rules when dummy can ruff the working suit (dummy void in it, holding a trump):
// go on with the suit all the same, lead a trump, or switch; otherwise the suit becomes the
// target the later rules avoid.
#pragma once

#include "engine/core/types.h"
#include "engine/play/north_defence/defence_terms.h"

void dummyRuffRules(DefenceTerms& terms, Flag& decided);

// Dummy heads exactly two side suits with A-K-Q, its second trump is the jack or lower, and the
// seat's trumps are headed by the queen or higher with the jack or lower second.
bool dummyTwoTopSuitsNorthTrumpHonour();
// The seat's first void side suit (chosenSuit) is a major where dummy holds four or more headed
// by the queen or higher, and the opponents used Stayman.
bool voidInDummyLongMajorAfterStayman();
