// The small terms the rules after partner's jump shift read again and again: the kind of our
// longest suit, our last call in notrump, the playing strength of the long suit, and the ace
// ask with the slam conventions set aside.
#pragma once

#include <cstdint>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responder_rebid/main_rules_context.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_strength.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

// The strictly longest suit is a major (spades or hearts).
inline bool longMajor(const MainRulesContext& ctx) {
    return ctx.longSuit == kSpades || ctx.longSuit == kHearts;
}
// The strictly longest suit is a minor (clubs or diamonds).
inline bool longMinor(const MainRulesContext& ctx) {
    return ctx.longSuit == kClubs || ctx.longSuit == kDiamonds;
}

// Our side's last call was `level` notrump.
inline bool lastCallNotrumpAt(const MainRulesContext& ctx, char level) {
    return ctx.lastCallLevel == level && ctx.lastCallStrain == kNotrumpLetter;
}
inline bool lastCallTwoNotrump(const MainRulesContext& ctx) {
    return lastCallNotrumpAt(ctx, '2');
}
inline bool lastCallThreeNotrump(const MainRulesContext& ctx) {
    return lastCallNotrumpAt(ctx, '3');
}

inline bool ourFirstCallOneNotrump(const MainRulesContext& ctx) {
    return ctx.savedAStrain == kNotrumpLetter && ctx.savedALevel == '1';
}

// Playing tricks of the long suit plus its length.
inline std::int32_t longSuitTricks(const MainRulesContext& ctx) {
    return playingTricksLongSuit() + ctx.longLength;
}

// The rank of a slot of the long suit (1 the top card); 0 for an empty slot or no long suit.
inline Rank longCard(const MainRulesContext& ctx, std::int32_t slot) {
    return workRank(ctx.longSuit, slot);
}

// The ace ask, with the slam conventions set aside first.
inline void askAfterSuspending(MainRulesContext& ctx) {
    suspendConventionSwitches();
    askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
}
