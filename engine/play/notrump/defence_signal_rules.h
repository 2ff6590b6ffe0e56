// The defender's lead in notrump after the continuations: partner's discards and signals
// (normal, or reversed under "myRevSignF"), a switch to the suit partner asked for, the
// opening-lead suit again, and suits headed by the ace, with the side's notrump range
// ("myT12_14", "myT15_17", "myT16_18") deciding some honour leads.
#pragma once

#include "engine/core/types.h"
#include "engine/play/notrump/lead_terms.h"

// Runs the rules in order while the caller's decided flag is clear; the choice is in
// chosenSuit and chosenCardIndex. curSuit is left on the suit of the last trick's winner when
// nothing decided.
void notrumpDefenceSignalRules(Flag& decided, const NotrumpLeadTerms& t);
