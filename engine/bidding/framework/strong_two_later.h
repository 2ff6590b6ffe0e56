// The last stretch of the strong-two continuation rules: the direct slams, the ace asks and cue
// bids once a suit is agreed, game placements, and the notrump and long-suit placements that
// close the cascade. Makes at most one call; no call leaves keepContractMark set.
#pragma once

#include "engine/bidding/framework/strong_two_terms.h"

// Runs the stretch from its first rule, or from its second when our contract has been doubled
// (the earlier rules hand over there).
void strongTwoLaterRules(const StrongTwoTerms& terms, bool afterDouble);
