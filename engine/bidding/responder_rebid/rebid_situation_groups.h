// The groups of the rebid rules' situation block and the terms they share: the rules of the
// block's first part, those with six or more cards in call A's suit and those with fewer.
#pragma once

#include <cstdint>

#include "engine/bidding/responder_rebid/rebid_rules_context.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

// With partner's 2NT as our call D and a limited hand: the notrump sub-block (T1 to T6). It
// always ends the block.
void situationNotrumpSubBlock(RebidRulesContext& ctx);
// S1 to A14: the jump without a named suit, 3NT with stoppers and the competitive rules.
void situationCompetitiveRules(RebidRulesContext& ctx);
// B1 to B17: constructive rules. True when a rule ended the block (decided or not).
bool situationConstructiveRules(RebidRulesContext& ctx);
// L1 to L35, then L36 to L55 and the level of call A's suit: six or more cards in it.
void situationLongSuitRules(RebidRulesContext& ctx);
void situationLongSuitLaterRules(RebidRulesContext& ctx);
// The first suit (spades, hearts, clubs, diamonds) other than the strictly longest and our
// last bid's, of three or more cards with the queen or better second; 'b' when none.
char sideSuitWithTwoTopHonours();
// C1 to C11: fewer than six cards in call A's suit.
void situationMinorSequenceRules(RebidRulesContext& ctx);
// Some suit other than our last call's and our last bid's holds four or more cards headed by
// the ten or lower.
bool hasWeakFourCardSideSuit();

// Fourth suit forcing: our side's strong bid marked, the bidder's letter in auctionCharD, the
// alert when its switch is on, and the one unbid suit at the cheapest level.
void bidSituationFourthSuit(RebidRulesContext& ctx);

// Call D is a two-level call in a strain above our last bid's.
inline bool callDTwoLevelAboveLastBid(const RebidRulesContext& ctx) {
    return ctx.callD.level == '2' && ctx.callD.strain > ctx.lastBid.strain;
}
// Partner made our side's last call, or our last bid.
inline bool lastCallByPartner(const RebidRulesContext& ctx) {
    return ctx.lastCall.bidder == partnerLetter();
}
inline bool lastBidByPartner(const RebidRulesContext& ctx) {
    return ctx.lastBid.bidder == partnerLetter();
}
// Our side's seat mark is partner's letter.
inline bool ourMarkIsPartner() {
    return ourSeatMark() == partnerLetter();
}
// The opponents have a last bid (its seat is set).
inline bool theyHaveLastBid(const RebidRulesContext& ctx) {
    return !ctx.noLastBidOfTheirs();
}
// The strictly longest suit is a major, or a minor.
inline bool longestIsMajor(const RebidRulesContext& ctx) {
    return isMajorLetter(ctx.longLetter);
}
inline bool longestIsMinor(const RebidRulesContext& ctx) {
    return isMinorLetter(ctx.longLetter);
}
// Partner's last call is 1NT, or 2NT.
inline bool lastCallIs(const RebidRulesContext& ctx, char level, char strain) {
    return ctx.lastCall.level == level && ctx.lastCall.strain == strain;
}
// Neither our side's jump nor partner's jump shift.
inline bool noJumpByUs() {
    return !ourSideMadeJumpBid() && !partnerMadeJumpShift();
}
// The card k of call A's suit (dealt cards, sorted from the top).
inline Rank callACard(const RebidRulesContext& ctx, std::int32_t k) {
    return cardOf(ctx.callA.strain, k);
}
// The first singleton's top card, read in the bidder's own hand (the hand under evaluation).
inline Rank singletonTopCard() {
    return cardOf(suitWithLength(1), 1);
}

// The long-suit tail that ends every rule of the long-suit branch that makes a call or asks
// for a pass: the bid is marked firm and decided; a bid two levels above the current call in
// call A's suit, not already alerted as a jump shift, is our side's jump (and its strong bid at
// the Basic level), unless the rule is one that skips that test.
void finishLongSuitRule(RebidRulesContext& ctx, bool jumpTest = true);

// The long-suit branch's outcomes, each ending with the tail: a bid at a level, a bid at the
// level newBidLevel holds, the pass and fourth suit forcing.
inline void bidAndFinish(RebidRulesContext& ctx, char level, char strain, bool jumpTest = true) {
    ctx.choose(level, strain);
    finishLongSuitRule(ctx, jumpTest);
}
inline void bidAtHeldLevel(RebidRulesContext& ctx, char strain, bool jumpTest = true) {
    ctx.choose(strain);
    finishLongSuitRule(ctx, jumpTest);
}
inline void passAndFinish(RebidRulesContext& ctx) {
    ctx.askForPass();
    finishLongSuitRule(ctx);
}
inline void fourthSuitAndFinish(RebidRulesContext& ctx) {
    bidSituationFourthSuit(ctx);
    finishLongSuitRule(ctx);
}
