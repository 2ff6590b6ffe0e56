// The last rules of the second declarer module's long-trump group: the short suits under
// partner's ace, the slam plans for the first tricks, the strong-two and competitive plans,
// and the hand-over to the trump plan when nothing else fits.
#pragma once

#include "engine/core/types.h"

// Runs for curSeat after the group's earlier rules when the group was entered (Advanced, the
// first five tricks, ten or more trumps, the side planning trumps). decided may already be set
// by an earlier rule of the group: only some rules are tried then, and they may replace its
// card. Ends with curSuit back at the last trick's suit when decided or when the defence is
// near setting the contract; otherwise hands the lead to the trump plan.
void secondModuleLatePlanRules(Flag& decided);
