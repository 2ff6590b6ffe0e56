/*
 * Finishes the fourth call on the spot: the call is recorded through the shared auction state and
 * Ended is returned, for a rule group to pass back as its route.
 */
#include "engine/bidding/responder_rebid/fourth_call_endings.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/side_flags.h"

FourthCallRoute bidNow(FourthCallContext& ctx, char level, char strain) {
    // makeCall is handed only the strain, so the level must already be in the shared newBidLevel.
    sharedGlobal().newBidLevel = level;
    return bidNow(ctx, strain);
}

FourthCallRoute bidNow(FourthCallContext& ctx, char strain) {
    ctx.strain = strain;
    ctx.callChosen = 1;
    makeCall(strain);
    saveCallE();
    return FourthCallRoute::Ended;
}

FourthCallRoute bidNowMarked(FourthCallContext& ctx, char level, char strain) {
    sharedGlobal().bidDecidedFlag = 1;
    return bidNow(ctx, level, strain);
}

FourthCallRoute bidNowMarked(FourthCallContext& ctx, char strain) {
    sharedGlobal().bidDecidedFlag = 1;
    return bidNow(ctx, strain);
}

// Takes no context, so callChosen stays as it was; only the returned route shows that the call is
// over.
FourthCallRoute passNow() {
    recordPass();
    countPassForLho();
    clearJumpShift();
    return FourthCallRoute::Ended;
}

FourthCallRoute doubleNow(FourthCallContext& ctx) {
    recordDouble();
    recordDoubleOrRedouble();
    // Strain and newBidLevel keep their earlier values, since a double names neither.
    ctx.callChosen = 1;
    saveCallE();
    return FourthCallRoute::Ended;
}
