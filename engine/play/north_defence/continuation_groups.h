// The stretches of the continuation rules after their entry, planned-suit and early-trick
// rules, in the order the cascade runs them.
#pragma once

#include "engine/core/types.h"
#include "engine/play/north_defence/continuation_rules.h"

// Void-suit leads, the search for a master card to cash and two trump leads.
void continuationMasterRules(ContinuationTerms& terms, Flag& decided);
// Later tricks, dummy's singletons and the second trick after the opening lead.
void continuationLateRules(ContinuationTerms& terms, Flag& decided);
// Partner's high opening lead, suits only the seat holds, and tricks won with a trump. True
// when a card chosen against partner's high lead skips the stretches up to the trump leads.
bool continuationHighLeadRules(ContinuationTerms& terms, Flag& decided);
// Dummy's long low suit, the position where dummy can ruff the suit won, and the leads that
// end in the long-suit rules.
void continuationDummyLengthRules(ContinuationTerms& terms, Flag& decided);
// Switch leads (a new suit by a suit test, a trump, a lead through dummy's honours) and the
// two fallback leads.
void continuationSwitchRules(ContinuationTerms& terms, Flag& decided);
// Honour suits over dummy, low trump leads, follow-ups of the opening lead and the long-suit
// rules with the leads that replace their choice.
void continuationFollowUpRules(ContinuationTerms& terms, Flag& decided);

// The first side suit other than the opening-lead suit where dummy holds three or more headed
// by the nine or lower and the seat was dealt exactly three headed by the jack or queen and
// still holds it: its lowest card when two tricks set the contract, else its top card with
// the suit as the seat's plan. chosenSuit and chosenCardIndex; true when found.
bool leadThreeCardHonourSuitOverDummy();
// The closing leads and fallbacks of the continuation rules; curSuit is set back to the suit
// won except where a lead ends the rules with it elsewhere.
void continuationClosingRules(ContinuationTerms& terms, Flag& decided);
