// Small routines of the defence on lead in a suit contract that choose a card: going back to
// the opening-lead suit, a low card of dummy's long suit, an honour lead with a suit-preference
// card, the trial rules, a suit dummy cannot ruff, and the play of the seat's long suit.
// Each sets the decided flag it is given when it chooses; the card is left in chosenSuit and
// chosenCardIndex.
#pragma once

#include "engine/core/types.h"

// Back to the opening-lead suit (curSuit is left there), planning partner's lead in the suit
// of the last trick.
void continueOpeningLeadSuit(Flag& decided);
// A low card of dummy's long suit (the counted long suit) where dummy's top card is the queen
// or lower and the seat's the nine or lower.
void leadLowCardOfDummyLongSuit(Flag& decided);
// The top card of chosenSuit, or the second card as a suit-preference signal for the ace suit
// the seat wants back.
void commitHonourLeadOrSignal(Flag& decided);
// The trial rules: the defence's lead list aimed at the opening-lead suit, the suit recorded as
// shown, and at the second trick the ace of an A-x suit or the opening-lead suit again.
void playTryCard(Flag& decided);
// A suit dummy cannot ruff (a signal first with reversed signals), and at the Advanced level a
// low trump against a dummy without a long suit. True when a suit of step two was led.
bool leadUnruffableSuitRules(Flag& decided);
// The seat's long suit, unbid by the opponents: cash it, lead low towards partner, or hand the
// choice on with curSuit at the last trick's suit.
void playLongSuitRules(Flag& decided);
