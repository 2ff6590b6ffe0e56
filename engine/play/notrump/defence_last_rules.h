// The last defence lead rules in notrump before the closing step: the leader's honours tried
// suit by suit, cashing or exiting where dummy is void, leads towards dummy's short suits, and
// the unblock-and-switch rule, with the two minors after their 3NT.
#pragma once

#include "engine/core/types.h"
#include "engine/play/notrump/lead_terms.h"

// Runs the rules in order while the caller's decided flag is clear; the choice is in
// chosenSuit and chosenCardIndex. One branch withdraws the decision it made (the flag is
// cleared again) so that the closing step decides. curSeat is the leader afterwards.
void notrumpDefenceLastRules(Flag& decided, const NotrumpLeadTerms& t);
