/*
 * Gives the rule blocks their ways to finish a turn. Most functions record a call, do the
 * bookkeeping that goes with it and return Ended, so the block can return that route directly. The
 * raiseAndDecide pair only stores a decision in the context and leaves the call to be made later.
 */
#include "engine/bidding/opener_rebid/third_call_phrases.h"

#include "engine/bidding/continuations/doubles_continuation.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"

ThirdCallRoute bidAtOnce(ThirdCallContext& ctx, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    return bidAtOnce(ctx, strain);
}

ThirdCallRoute bidAtOnce(ThirdCallContext& ctx, char strain) {
    ctx.strain = strain;
    makeCall(strain);
    // Tested after makeCall, since callBidder must describe the new call; if it does not name this
    // seat, saved call D stays untouched.
    if (sharedGlobal().callBidder == sharedGlobal().actingLetter) saveCallD();
    return ThirdCallRoute::Ended;
}

ThirdCallRoute passAtOnce() {
    recordPass();
    countPassForLho();
    return ThirdCallRoute::Ended;
}

ThirdCallRoute passAndResetStage() {
    passAtOnce();
    resetOurStage();
    clearOurSideFlagB();
    return ThirdCallRoute::Ended;
}

// A double the auction does not allow (their bid doubled already, or partner's bid on top) is
// no call: the seat passes.
ThirdCallRoute doubleAtOnce(ThirdCallContext& ctx) {
    // On this path callMade stays 0, so callers must go by the returned route, not the flag.
    if (!doubleIsLegalNow()) return passAtOnce();
    recordDouble();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    ctx.callMade = 1;
    return ThirdCallRoute::Ended;
}

ThirdCallRoute doubleWithoutMark(ThirdCallContext& ctx) {
    if (!doubleIsLegalNow()) return passAtOnce();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    ctx.callMade = 1;
    return ThirdCallRoute::Ended;
}

ThirdCallRoute localEnding(const ThirdCallContext& ctx) {
    // The context still holds the auction as read before this call, so ourBidLevel ignores the bid
    // just made.
    if (sharedGlobal().auctionCharB == kUnset && ctx.lastCallStrain != kNoStrain &&
        ctx.ourBidLevel == kUnset) {
        saveCallD();
    }
    return ThirdCallRoute::Ended;
}

ThirdCallRoute callWithLocalEnding(ThirdCallContext& ctx, char strain) {
    ctx.strain = strain;
    makeCall(strain);
    ctx.callMade = 1;
    return localEnding(ctx);
}

ThirdCallRoute doublesContinuationAtOnce(ThirdCallContext& ctx) {
    continuationRulesWithDoubles();
    ctx.callMade = 1;
    return ThirdCallRoute::Ended;
}

ThirdCallRoute doublesContinuationKeptAsSavedD(ThirdCallContext& ctx) {
    // The continuation must run first, so that saveCallD finds the new call on record.
    doublesContinuationAtOnce(ctx);
    saveCallD();
    return ThirdCallRoute::Ended;
}

void raiseAndDecide(ThirdCallContext& ctx, char strain) {
    raiseOurHighestSuitBid(strain);
    ctx.decide(strain);
}

void raiseAndDecide(ThirdCallContext& ctx, char level, char strain) {
    raiseOurHighestSuitBid(strain);
    ctx.decide(level, strain);
}
