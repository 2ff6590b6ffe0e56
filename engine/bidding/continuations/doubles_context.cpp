#include "engine/bidding/continuations/doubles_context.h"

#include <initializer_list>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

namespace {

DoublesCall callOf(char (*part)(std::int32_t)) {
    return {part(kCallLevel), part(kCallStrain), part(kCallLetter)};
}

// A long minor of four cards, or of five with the nine or lower second, is too weak to bid
// before a four-card major.
bool weakLongMinor(const DoublesContext& ctx) {
    return (ctx.longSuit == kClubs || ctx.longSuit == kDiamonds) &&
           (ctx.longLength < 5 || (ctx.longLength == 5 && workRank(ctx.longSuit, 2) <= kNine));
}

}  // namespace

void preferFourCardMajor(const DoublesContext& ctx, Suit& longSuit) {
    for (const Suit major : {kSpades, kHearts}) {
        if (lengthOfSuit(major) >= 4 && strainChar(major) != ctx.theirStrain) {
            longSuit = major;
            return;
        }
    }
}

// Step 1: the values in their order.
DoublesContext readDoublesContext() {
    const AGlobal& g = sharedGlobal();
    DoublesContext ctx;
    ctx.theirStrain = theirLastBidStrain();
    ctx.theirSuit = strainIndex(ctx.theirStrain);
    ctx.theirBid = callOf(theirLastBid);
    ctx.theirCallA = callOf(theirSavedCallA);
    ctx.longSuit = longestSuit();
    ctx.longLength = longestSuitLength();
    const CallChars lastBid = ourLastBidCopy();
    ctx.ourBid = {lastBid[kCallLevel], lastBid[kCallStrain], lastBid[kCallLetter]};
    if (weakLongMinor(ctx) && ctx.ourBid.strain == kUnset) preferFourCardMajor(ctx, ctx.longSuit);
    ctx.longLetter = strainChar(ctx.longSuit);
    ctx.ourCall = callOf(ourLastCall);
    markSuitsBidBySide();
    ctx.otherMajor = otherMajorThanTheirStrain();
    ctx.jumpShift = madeJumpShift();
    ctx.losers = losingTrickCount();
    ctx.value = g.bidderPoints + shortnessPointsAgainstTheirSuits();
    ctx.strain = kUnset;
    ctx.decided = 0;
    ctx.defaultStrain = ctx.longLetter;
    ctx.callsAtStart = g.auctionHistory.size();
    return ctx;
}

void passAndMarkContinuation() {
    AGlobal& g = sharedGlobal();
    if (!lhoPassCountPositive()) markPassedHand();
    g.continuationChar = g.actingLetter;
    recordPass();
    countPassForLho();
    markSeatPassed();
}

// Step 91. The bid; then the contract copy, and the side's first bid or our saved call D after
// partner's double, as the auction stands.
void doublesBid(const DoublesContext& ctx, char strain) {
    const AGlobal& g = sharedGlobal();
    makeCall(strain);
    // 91.1 A double of the auction is noted: only the contract is kept.
    if (g.auctionCharB != kUnset) {
        saveContract();
        return;
    }
    // 91.2 Our side's first bid.
    if (ourSavedCallA(kCallLevel) == kUnset) {
        recordContractAsSideBid();
        saveContract();
        return;
    }
    // 91.3 A bid after partner's double of our last bid's suit is kept as saved call D.
    if (isStrainChar(ctx.ourBid.strain) && ctx.ourCall.letter == kDoubledMark) saveCallD();
    saveContract();
}

void doublesBidAt(DoublesContext& ctx, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    ctx.strain = strain;
    ctx.decided = 1;
    doublesBid(ctx, strain);
}

// Step 92. The double and its bookkeeping.
void doublesDouble() {
    if (!currentCallByOpponent()) {
        passAndMarkContinuation();
        return;
    }
    recordDouble();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    recordContractAsSideBid();
    saveContract();
}

// Step 92, the responsive double: no penalty-double record, the "Responsive Double" alert.
void doublesResponsiveDouble() {
    if (!currentCallByOpponent()) {
        passAndMarkContinuation();
        return;
    }
    recordDoubleOrRedouble();
    sharedGlobal().callAlertFlags[kAlertResponsiveDouble] = 1;
    finishCallBookkeeping();
    recordContractAsSideBid();
    saveContract();
}

// Step 90.
void doublesFallback(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // 90.1 A rule decided on its strain: bid it.
    if (ctx.decided) {
        doublesBid(ctx, ctx.strain);
        return;
    }
    // 90.2 The right-hand opponent passed since our bid: the unbid fourth suit with three
    // cards, else a pass.
    if (rhoPassedSinceMyBid()) {
        const char fourth = unbidFourthSuit(ctx.jumpShift != 0);
        if (fourth != kNoStrain) {
            g.curSuit = strainIndex(fourth);
            if (currentSuitLengthAtDeal() < 3) {
                passAndMarkContinuation();
                return;
            }
            doublesBidAt(ctx, '1', fourth);
            return;
        }
    }
    // 90.3 The seat comes back with a strain chosen but undecided: no second call once it has
    // called in this run. A seat that has not called yet passes: every caller hands the whole
    // call over and returns, so ending here would leave the seat without a call.
    if (g.continuationChar == g.actingLetter && ctx.strain != kUnset &&
        g.auctionHistory.size() != ctx.callsAtStart) {
        return;
    }
    // 90.4 Pass.
    passAndMarkContinuation();
}
