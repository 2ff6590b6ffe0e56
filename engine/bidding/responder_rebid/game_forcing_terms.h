// The terms and small steps the game-forcing group and the later groups of the fourth call's
// main rules share, and the inner groups they run in turn.
#pragma once

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/bidding/responder_rebid/main_rules_context.h"
#include "engine/bidding/responder_rebid/partner_jump_shift_terms.h"
#include "engine/core/global.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

// The ace ask: 4NT (or 4C), decided.
inline void askForAces(MainRulesContext& ctx) {
    askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
}

// The fourth suit forcing, decided only when it found a suit to bid.
inline void bidFourthSuit(MainRulesContext& ctx) {
    prepareFourthSuitForcing(ctx.strainToBid);
    if (isStrainChar(ctx.strainToBid)) ctx.decided = 1;
}

inline bool longSuitIsMajor(const MainRulesContext& ctx) {
    return ctx.longSuit == kSpades || ctx.longSuit == kHearts;
}
inline bool longSuitIsMinor(const MainRulesContext& ctx) {
    return ctx.longSuit == kClubs || ctx.longSuit == kDiamonds;
}

// Partner's last call is the notrump at `level`.
inline bool partnersNotrumpAt(const MainRulesContext& ctx, char level) {
    return ctx.lastCallStrain == kNotrumpLetter && ctx.lastCallLevel == level;
}

// Our last bid and partner's last call name different strains.
inline bool newStrainByPartner(const MainRulesContext& ctx) {
    return ctx.lastBidStrain != ctx.lastCallStrain;
}

// The top card of the current suit (partner's last-call suit) is at least `rank`.
inline bool currentSuitTopAtLeast(Rank rank) {
    return workRank(sharedGlobal().curSuit, 1) >= rank;
}

// Partner's 4NT answers our own splinter in an auction where our last bid was notrump: no ace
// ask over it.
inline bool fourNotrumpOverOurSplinter(const MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return ctx.lastBidStrain == kNotrumpLetter && g.auctionFlagB && partnersNotrumpAt(ctx, '4') &&
           g.auctionLetters[3] == g.actingLetter;
}

// After the game-forcing group's rules: the continuations after our jump shift. True when
// the block goes straight to the join (a rule decided, or the slam try below game applied).
bool jumpShiftContinuations(MainRulesContext& ctx);

// Then the slam moves and the answers to partner's cue bid of the opponents' suit.
void slamMovesAndPartnersCueBid(MainRulesContext& ctx);

// Past the gate: our own suit, the fourth suit and notrump when no suit is agreed and the
// opponents are silent.
void ownSuitWithoutFitGroup(MainRulesContext& ctx);
