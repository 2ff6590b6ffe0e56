// The defender's lead in notrump after its planned suit: continuing the opening-lead suit with
// touching honours, the long suit, dummy's singleton master, the opponents' Stayman major,
// suits headed by top honours, partner's planned suit and signals, and short switches.
#pragma once

#include "engine/core/types.h"
#include "engine/play/notrump/lead_terms.h"

// Runs the rules in order with the caller's decided flag; the choice is in chosenSuit and
// chosenCardIndex. One step (partner's signal in the memo suit) runs even after an earlier
// rule decided and replaces its choice when it leads.
void notrumpDefenceContinuationRules(Flag& decided, const NotrumpLeadTerms& t);
