// The opening lead against a suit contract chosen from the type of auction: which calls the
// opponents made, in which strains and at which levels, whether our side bid, and the
// leader's holdings. The rules run in order; the first that fixes the lead wins, and a few
// later rules adjust a lead already fixed.
#pragma once

#include "engine/core/types.h"

// Clears the flag, then sets it when a rule fixes the lead; the lead is then at the cursor
// (curSeat, curSuit, curCardIndex) and recorded. A clear flag at return leaves the lead to
// the default rules.
void chooseOpeningLeadByAuction(Flag& decided);

// After partner's bidding or a conventional call: partner's suit, a singleton in it, a
// trump lead, or an honour sequence; else the lead by auction type. The lead is at the
// cursor and recorded when the flag is set.
void chooseLeadAfterConventionalBid(Flag& decided);
