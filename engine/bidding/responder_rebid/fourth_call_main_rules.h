// The main rules of a side's fourth call after a suit start, run when the auction is lively (a
// jump shift, a cue bid, game forcing, a strong hand): the early rules, partner's jump shift,
// and the final rules, which make the call.
#pragma once

#include "engine/bidding/responder_rebid/main_rules_context.h"
#include "engine/core/types.h"

// The situation values the main rules read once at their entry, in the entry's order (our
// side's flag B is cleared on the way, as the entry does).
void readMainRulesSituation(MainRulesContext& ctx);

// `callChosen` is the caller's decided flag: when it is set, the call already chosen
// (`chosenStrain`, the level in newBidLevel; a pass when keepContractMark is set) goes straight
// to the final rules, which make it. Returns without a call when the bidder's own double is
// pending, and without the final rules once one of its rules has made a penalty double
// itself.
void fourthCallMainRules(Flag callChosen, char chosenStrain = kNoStrain);
