// The rule groups of the fourth call's final rules after the first major-fit rules, in the
// order the block runs them: the fourth suit and notrump rebids, agreed suits and two-over-one
// continuations, natural rebids and competition, and the closing rules that make the call.
#pragma once

#include "engine/bidding/responder_rebid/final_rules_context.h"

// Group B: the fourth suit, or notrump with the fourth suit stopped.
void fourthSuitAndNotrumpRebids(FinalRulesContext& ctx);

// Group C: agreed suits, slam moves, two-over-one continuations, preferences and weak rebids.
void agreedSuitsAndTwoOverOneRules(FinalRulesContext& ctx);

// Group D: notrump and support over interference, the natural choice, penalty doubles,
// two-suiters and competitive decisions. True when the block has doubled, which is its call.
bool naturalRebidsAndCompetition(FinalRulesContext& ctx);

// Group E: the closing rules, after the stop test; each makes the call. True when one did;
// otherwise the default ending makes it.
bool finalClosingRules(FinalRulesContext& ctx);
