// The tail of the fourth call's convention rules: slam and long-suit bids over the opponents'
// three-level bid, the replies after a Michaels cue bid by either side, raises after partner's
// repeat, limit-raise continuations, redoubled auctions, doubles of their doubled-back
// contracts, weak help-suit tries, the slam sequences, the ACOL continuation, cue bids, jump
// rebids and key-card asks. Rules are numbered R88 to R126.
#pragma once

#include <cstdint>

#include "engine/bidding/responder_rebid/convention_context.h"

// Runs the tail from rule R`fromRule` (R88 when 0) to its end. A call made here is saved as
// our saved call E and sets `decided`; a rule may instead set `passWanted` or `callChosen`.
void conventionTailRules(ConventionContext& c, std::int32_t fromRule);
