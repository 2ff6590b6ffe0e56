// The rule groups of the main rules for every call, and the small endings they share. Each
// group reads and writes the main rules' working values; the entry runs them in order.
#pragma once

#include "engine/bidding/responder_rebid/main_rules_context.h"

// A cue-bid choice that found no suit.
constexpr char kNoCue = '0';

// The pass opposite a passed partner, then the slam and cue-bid group (only while nothing is
// decided; the cue-bid rules only once our side has cue-bid). A penalty double at the five
// level ends the block (ctx.blockEnded).
void passedPartnerAndCueBidGroup(MainRulesContext& ctx);

// After our 2NT as our first call: pass, raise, notrump or the ace ask.
void afterOurTwoNotrumpGroup(MainRulesContext& ctx);

// The strong-two notrump and the jump shift into a major after our two-over-one in diamonds.
void strongTwoAndMajorJumpShift(MainRulesContext& ctx);

// The agreed-suit situation: our last bid and last call in one strain and a fit for it, with
// nothing decided yet.
bool agreedSuitSituationHolds(const MainRulesContext& ctx);

// The agreed-suit rules up to the join; the rules after the join run while nothing is
// decided.
void agreedSuitFirstRules(MainRulesContext& ctx);

// The agreed-suit rules after the join: the first rules, the two-over-one rules, the B rules
// and the closing step. Their penalty double ends the block (ctx.blockEnded).
void agreedSuitLaterRules(MainRulesContext& ctx);

// The call in `strain` at `level`, or a pass when no strain is named (a cue-bid choice that
// found no suit and no suit of ours to fall back on).
void chooseOrPass(MainRulesContext& ctx, char level, char strain);
void chooseOrPass(MainRulesContext& ctx, char strain);


// Terms of the agreed-suit rules: the aces for a slam (two, or one with the king first or
// second in the current suit), the strictly longest suit a major or a minor, and partner's
// suit recorded as ours followed by the ace ask.
bool enoughAces();
bool longMajorSuit(const MainRulesContext& ctx);
bool longMinorSuit(const MainRulesContext& ctx);
void raiseAndAskForAces(MainRulesContext& ctx);

// The ace ask, then our side's cue-bid flag cleared.
void askForAcesAfterCueBid(MainRulesContext& ctx);
