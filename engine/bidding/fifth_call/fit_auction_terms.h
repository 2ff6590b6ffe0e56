// The short terms the fifth call's fit, long-major and two-over-one groups read: partner's
// suit against our records, partner's jump raise, ace control, and the 4NT ask as an exit.
#pragma once

#include "engine/bidding/fifth_call/fifth_call_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"

// Partner's suit: the strain of our side's last call.
inline char partnersSuit(const FifthCallContext& ctx) {
    return ctx.ourCall.strain;
}

// Partner's last call is in the strain of our last bid.
inline bool partnerInOurLastBid(const FifthCallContext& ctx) {
    return ctx.ourCall.strain == ctx.ourBid.strain;
}

// The A-fit: partner's suit is the strain of our saved call A.
inline bool savedAFit(const FifthCallContext& ctx) {
    return ctx.ourCall.strain == ctx.savedA.strain;
}

// The D-rebid: our last bid repeats the strain of our saved call D.
inline bool savedDRebid(const FifthCallContext& ctx) {
    return ctx.ourBid.strain == ctx.savedD.strain;
}

// Our side has named a suit as its highest.
inline bool topSuitNamed(const FifthCallContext& ctx) {
    return ctx.ourTopSuit != kNoStrain;
}

// The opponents' last-bid record is empty.
inline bool theyHaveNotBid(const FifthCallContext& ctx) {
    return ctx.theirBid.bidder == kUnset;
}

// Partner raised our last bid's strain by three levels.
inline bool partnerJumpRaised(const FifthCallContext& ctx) {
    return partnerInOurLastBid(ctx) && ctx.ourCall.level == ctx.ourBid.level + 3;
}

// Two aces, or one with the king of our highest suit.
inline bool aceControl() {
    return aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit());
}

// The k-th card of the suit under the cursor (curSuit).
inline Rank cursorCard(std::int32_t k) {
    return workRank(sharedGlobal().curSuit, k);
}

// The saved call is 2NT (or, with level '1', 1NT).
inline bool isNotrumpAt(const FifthCallRecord& record, char level) {
    return record.level == level && record.strain == kNotrumpLetter;
}

// The ask: 4NT (or Gerber) for aces, made now, then the closing steps.
inline void askForAcesAndClose(FifthCallContext& ctx) {
    askForAcesFourNotrump(ctx.decided, ctx.strain);
    makeCall(ctx.strain);
    ctx.close();
}
