// The groups of the second half of the answer to partner's 1NT, one rule set each, in the order
// uncontestedNotrumpResponseGroups runs them; and the small terms they share: the notrump range
// read as one value of a triple, lengths, and the tails of the rules that make the call
// themselves. For the files of this folder only.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/bidding/notrump/one_notrump_response_context.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

// ---- The groups ------------------------------------------------------------------------------

void majorSuitChain(OneNotrumpResponseContext& ctx);       // M1 to M3
void sixCardSuitGroup(OneNotrumpResponseContext& ctx);     // long suits without transfers
void goodMajorJump(OneNotrumpResponseContext& ctx);        // J1: three of a good major
void overTheirSuitGroups(OneNotrumpResponseContext& ctx);  // Stayman, natural suit, 3NT
void eightCardSuitSlam(OneNotrumpResponseContext& ctx);
void notFirstCallGroup(OneNotrumpResponseContext& ctx);      // partner's notrump not our first
void strongResponseLadder(OneNotrumpResponseContext& ctx);   // slams, 4NT, 3NT with 4-3-3-3
void fiveCardSuitGameGroup(OneNotrumpResponseContext& ctx);  // with the rebids after the answer
void invitationsAndCompetition(OneNotrumpResponseContext& ctx);
void cappellettiDoubledGroup(OneNotrumpResponseContext& ctx);  // the doubled contract, group C
void weakNotrumpRedouble(OneNotrumpResponseContext& ctx);      // group R, the last rule

// Responder's rebids after partner has answered the transfer, each set in its place among the
// five-card-suit rules. Each runs only while nothing is decided.
void rebidEqualTwoSuiter(OneNotrumpResponseContext& ctx);         // R1
void rebidNewSuitBesideLongSuit(OneNotrumpResponseContext& ctx);  // R2
void rebidsAfterAnswer(OneNotrumpResponseContext& ctx);           // R3 to R19
void rebidStrongNewSuit(OneNotrumpResponseContext& ctx);          // R21
void rebidPassOverGame(OneNotrumpResponseContext& ctx);           // R22
void rebidsWithLongMinor(OneNotrumpResponseContext& ctx);         // R23 to R30

// The hand tests of the group for partner's notrump that was not our first call. The four-card
// suits of a 4-3-3-3 or 4-4-3-2 hand are weak: the longest, or two of them, headed by less
// than the jack.
bool fourCardSuitsWeak();
// The hand looks like notrump: a count of the range's top, soft majors, honour doubletons and
// a Q-J minor reaches three.
bool hasNotrumpFeatures();

// Rule 8 of the five-card-suit group, shared with the rebids: 3NT with five clubs.
void fiveClubsThreeNotrump(OneNotrumpResponseContext& ctx);

// ---- Shared terms ----------------------------------------------------------------------------

// The value of a triple for our side's notrump range: b with 15-17, c with 16-18, a with 12-14
// or no range switch. For the rules that name each range's bound apart.
inline std::int32_t byOurRange(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (ourConvention("myT15_17")) return b;
    if (ourConvention("myT16_18")) return c;
    return a;
}

// The value lies in the band of our range: lowA..highA (12-14), lowB..highB (15-17), lowC..highC
// (16-18), bounds included.
inline bool inOurRangeBand(std::int32_t value, std::int32_t lowA, std::int32_t highA,
                           std::int32_t lowB, std::int32_t highB, std::int32_t lowC,
                           std::int32_t highC) {
    return value >= byOurRange(lowA, lowB, lowC) && value <= byOurRange(highA, highB, highC);
}

// The length of the hand's longest suit, shared or not.
inline std::int32_t longestLength() {
    const AGlobal& g = sharedGlobal();
    return std::max({g.workSuitLengths[kSpades], g.workSuitLengths[kHearts],
                     g.workSuitLengths[kClubs], g.workSuitLengths[kDiamonds]});
}

// The strain of the longest suit, 't' when the longest length is shared.
inline char longestLetter(const OneNotrumpResponseContext& ctx) {
    return longestSuitLetter(ctx.longestSuit);
}

inline bool longestIsMinor(const OneNotrumpResponseContext& ctx) {
    return ctx.longestSuit == kClubs || ctx.longestSuit == kDiamonds;
}
inline bool longestIsMajor(const OneNotrumpResponseContext& ctx) {
    return ctx.longestSuit == kSpades || ctx.longestSuit == kHearts;
}


// The current call is partner's.
inline bool partnersCurrentCall() {
    return sharedGlobal().callBidder == partnerLetter();
}

// A double or redouble made here, the call completed and noted as our side's bid; the common
// end is not run. A double of partner's bid is not made: the seat passes.
void doubleTail(OneNotrumpResponseContext& ctx);
// An ace ask made here, noted as our saved call E; the common end is not run.
void askTail(OneNotrumpResponseContext& ctx);
