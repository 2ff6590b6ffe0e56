// The endings and small terms the rule blocks of the third call after a suit start share: a bid
// made at once, a pass, a double, and the seat and fit tests their rules read again and again.
#pragma once

#include <cstdint>

#include "engine/bidding/opener_rebid/third_call_context.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

// Our side opened, and the acting seat was the opener.
inline bool weOpened() {
    return ourSeatMark() == sharedGlobal().actingLetter;
}
// Our side opened, and partner was the opener.
inline bool partnerOpened() {
    return ourSeatMark() == partnerLetter();
}
// Support for partner's suit: three cards, or two headed by the jack or better.
inline bool fitsPartnersSuit(const ThirdCallContext& ctx) {
    return ctx.callSuitLength >= 3 ||
           (ctx.callSuitLength == 2 && cardOf(ctx.lastCallStrain, 1) >= kJack);
}
// A singleton that is not a bare king, queen or jack.
inline bool plainSingleton() {
    return hasSingleton() && !singletonHonourNotAce();
}

// bid L X at once: the bid is made and kept as our saved call D when it stands as ours.
ThirdCallRoute bidAtOnce(ThirdCallContext& ctx, char level, char strain);
// The same bid at the level left in newBidLevel.
ThirdCallRoute bidAtOnce(ThirdCallContext& ctx, char strain);
// pass: the acting seat passes.
ThirdCallRoute passAtOnce();
// A pass after which the side chooses its next call from the start again.
ThirdCallRoute passAndResetStage();
// double: a penalty double of their contract, with the seat's has-doubled mark.
ThirdCallRoute doubleAtOnce(ThirdCallContext& ctx);
// double without the mark: a double (or a redouble of their double) recorded without the seat's
// penalty-double mark.
ThirdCallRoute doubleWithoutMark(ThirdCallContext& ctx);
// local ending: after a call made by a rule or by a routine it handed over to, the call is kept
// as our saved call D when it answers partner's call and our side has no bid on record.
ThirdCallRoute localEnding(const ThirdCallContext& ctx);
// The call made at once in `strain` (the level left in newBidLevel), then the local ending.
ThirdCallRoute callWithLocalEnding(ThirdCallContext& ctx, char strain);
// The continuations with doubles make the seat's call; the turn ends.
ThirdCallRoute doublesContinuationAtOnce(ThirdCallContext& ctx);
// The same, with the call then kept as our saved call D.
ThirdCallRoute doublesContinuationKeptAsSavedD(ThirdCallContext& ctx);
// raise our suit to X: our highest suit becomes X and the call is decided there.
void raiseAndDecide(ThirdCallContext& ctx, char strain);
void raiseAndDecide(ThirdCallContext& ctx, char level, char strain);
