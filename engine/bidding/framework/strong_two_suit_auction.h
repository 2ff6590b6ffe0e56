// The suit-auction stretch of the strong-two continuation rules: the 2NT rebid auctions
// (Stayman and the Benjamin replies), the opponents' interference, partner's double, the first
// direct slam and grand-slam-force rules and the long-suit placements; the later stretch
// follows when none of them acts.
#pragma once

#include "engine/bidding/framework/strong_two_terms.h"

// Runs the stretch from its first rule, or from the jump-bid slam rule when the no-suit rules
// send a Benjamin hand there. Makes at most one call.
void strongTwoSuitAuctionRules(const StrongTwoTerms& terms, bool fromJumpSlamRule);
