// The three branches of the fourth call's shared rules, taken at step 3 by the take-out
// answer's suggestion: the ordinary rules (no suggestion, or the suggestion set aside), the
// suggestion kept in a quiet auction, and the suggestion kept in a new strain. Each works on the
// block's values and says whether the closing step follows.
#pragma once

#include "engine/bidding/responder_rebid/shared_rules_context.h"

// Branch A: notrump over partner's notrump, raises, our own suits, preferences, notrump with
// stoppers, cue bids of their suit, fourth suit forcing and ace asks.
SharedRulesEnd sharedRulesOrdinaryBranch(SharedRulesContext& ctx);

// Branch B: the suggestion kept with the opponents silent; every rule returns at once.
SharedRulesEnd sharedRulesQuietSuggestion(SharedRulesContext& ctx);

// Branch C: the suggestion kept in a new strain, its level set, its strain replaced or an ace
// ask made instead.
SharedRulesEnd sharedRulesNewStrainSuggestion(SharedRulesContext& ctx);

// The small terms the three branches share.

// The fourth-suit pick: the one suit nobody has named ('b' none), asked afresh where a rule
// tests it (the chooser may set up the jump to 2S).
char sharedRulesFourthSuitPick(const SharedRulesContext& ctx);

// The hand is short for a slam or a splinter: a void, or a singleton that is not a bare king,
// queen or jack (any singleton with `anySingletonPoints` combined points or more).
bool sharedRulesShortness(std::int32_t anySingletonPoints);
