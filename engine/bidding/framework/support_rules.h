// The support rules of a side's first and second calls: the responder's rule sets when the
// opponents have come in over partner's opening, the suit of a strong two-level opening, and
// three tests of the hand against the opponents' suit.
#pragma once

#include "engine/core/types.h"

// Partner opened and the opponents came in: raise, bid, double or pass; the call is made here.
void responseOverInterferenceRules();
// The responder's call after the opponents' action: newBidLevel and strain, decided := 1 when
// chosen (a double is recorded here). May set keepContractMark without deciding.
void responseAfterTheirActionRules(char& strain, Flag& decided);
// The strain of a strong two-level opening, newBidLevel '2', the auction forcing to game.
void strongTwoSuitOpening(Flag& decided, char& strain);
// Values to act over the opponents' suit (may set bidderPoints to 12 for a 4-3-3-3 hand).
bool valuesToActOverTheirSuit();
// The long suit's tricks are enough to outbid their three- or four-level pre-empt in strain.
bool longSuitOutbidsTheirPreempt(char strain);
// Both majors, or a strong hand with four spades and good hearts.
bool majorSuitsShapeTest();
