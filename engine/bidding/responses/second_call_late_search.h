// The later half of the search of a side's second call after a suit bid: the situation groups
// from the competitive rebids on, run from a given entry point, each group saying where the
// search goes next, until the last group ends or a group has made the call.
#pragma once

#include "engine/bidding/responses/second_call_context.h"

// Runs the groups from `from` (NextGroup: from the competitive rebids) to the end. Answers
// CallMade when a group or its callee made the call (the routine returns), NextGroup when the
// last group has ended and the common end follows.
SecondCallResume searchLateSecondCallGroups(SecondCallContext& c, SecondCallResume from);
