// The stage routine of a side's seventh call (six calls other than passes made), and the rule
// groups it tries in turn on the working values it reads at its start.
#pragma once

#include "engine/bidding/late_auction/late_call_context.h"

// Exactly one call of the acting seat is recorded.
void bidSeventhCall();
