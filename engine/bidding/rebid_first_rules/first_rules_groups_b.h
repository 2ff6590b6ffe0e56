// The later groups of the third call's first rules, and the raise and preference routines they
// share. Each group runs on the working values and answers true when the routine ends there (a
// pass that ends it, a call made, a bid that ends it), false when the rules go on.
#pragma once

#include "engine/bidding/rebid_first_rules/first_rules_context.h"
#include "engine/core/types.h"

// The answers to the opponents' Michaels cue bid and our side's own, the long-suit rebids of
// the seat that opened our bidding, the Advanced follow-ups after partner opened and rebid,
// the strong-two rebids and the double after partner's splinter.
bool aceAskAndMichaelsRules(FirstRulesContext& ctx);

// The splinter answers to partner's major, a long suit of our own, and the competitive third
// call when partner has passed and right-hand opponent has bid.
bool splinterAndCompetingRules(FirstRulesContext& ctx);

// The passed hand's jumps in a good major; then, unless partner's real bid leads to the rules
// after partner's bid in competition, the rebids after partner's pass. Ends the routine in
// every case but that one.
bool passedHandJumpRules(FirstRulesContext& ctx);

// After partner's bid in competition: their high bids, the passed hand's raises, partner's
// major after their bid, and the raise of partner's last strain. Runs only where
// passedHandJumpRules leads to it.
bool afterPartnersBidInCompetition(FirstRulesContext& ctx);

// The last rules: partner's seat mark, raises and long suits, notrump rebids, cue bids and game
// tries in competition, the preferences and the last resort. Every auction that reaches the
// end of it ends with a bid or a pass.
bool preferenceAndNotrumpRebidRules(FirstRulesContext& ctx);

// Raises the strain of our side's last call at the cheapest level (a jump to the four level
// in partner's jump-shifted minor with nine combined points); always decides.
void raisePartnerLastCallStrain(Flag& decided, char& strain);

// Our last bid's strain again at the cheapest level; always decides.
void repeatOurLastBidStrain(Flag& decided, char& strain);

// The preference between partner's last strain and our last bid's strain: decides a bid, or
// keeps the contract (keepContractMark), or leaves both untouched.
void choosePreferenceCall(Flag& decided, char& strain);
