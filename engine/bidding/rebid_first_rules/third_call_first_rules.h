// The first rules of a side's third call after a suit start: the rebids over the opponents'
// notrump, at the three level and above, after Drury and Jacoby 2NT, limit raises and support
// doubles, partner's forcing notrump and the overcall follow-ups, in that order, and last, when
// none of them settled the call, the second-round support rules. The third-call driver asks
// them before any rule of its own.
#pragma once

#include <cstdint>

#include "engine/bidding/rebid_first_rules/first_rules_context.h"
#include "engine/core/types.h"

// Runs the first rules for the acting seat. kind and stoppedCount come from the driver's
// stoppedShownSuitPair. The outcomes, read by the driver in this order: passFlag (the driver
// passes), callMade (the call is recorded; the driver returns), decided (the driver bids
// `strain` at newBidLevel); none set, the driver's own rules go on.
void thirdCallFirstRules(std::int32_t kind, std::int32_t stoppedCount, Flag& decided,
                         Flag& callMade, Flag& passFlag, char& strain);

// Loads the working values every group of the first rules reads, from the auction records and
// the hand under evaluation, in the order the groups rely on (the last-call length also moves
// curSuit to our last call's suit); the call-made flag is cleared.
void loadFirstRulesValues(FirstRulesContext& ctx);
