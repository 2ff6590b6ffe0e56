// Small terms the fourth call's own rule groups read again and again: the cards of the longest
// suit, the first short suit, and who has doubled.
#pragma once

#include <cstdint>

#include "engine/bidding/responder_rebid/fourth_call_context.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "engine/core/work_hand_cards.h"

// A call record holds the call at `level` in `strain`.
inline bool isCall(const FourthCallRecord& call, char level, char strain) {
    return call.level == level && call.strain == strain;
}

// The rank of the k-th card (1 the top) of the longest suit; none on a tie for longest.
inline Rank longSuitCard(const FourthCallContext& ctx, std::int32_t k) {
    return workRank(ctx.longSuit, k);
}

// The first void or the first singleton (spades, hearts, clubs, diamonds) is `strain`.
inline bool firstShortSuitIs(char strain) {
    return suitWithLength(0) == strain || suitWithLength(1) == strain;
}

inline bool isShortHand() {
    return hasSingleton() || hasVoid();
}

// The current contract stands doubled.
inline bool contractDoubled() {
    return sharedGlobal().callBidder == 'D';
}

inline bool partnerIsDoubler() {
    return sharedGlobal().doublerLetter == partnerLetter();
}

// A double or redouble of theirs stands against us: partner is not the doubler and the double
// (or redouble) mark is set.
inline bool theirDoubleStanding() {
    const AGlobal& g = sharedGlobal();
    return !partnerIsDoubler() && (g.doubleCallMark || g.redoubleCallMark);
}

// Partner's jump overcall was a weak one.
inline bool partnerWeakJumpOvercall() {
    return sharedGlobal().weakJumpOvercallLetter() == partnerLetter();
}
