// The working values of the sixth call and the calls its rules make.
#include "engine/bidding/late_auction/bid_sixth_call_context.h"

#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/strong_opening.h"

bool SixthCallContext::callMade() const {
    return decided != 0 || sharedGlobal().auctionHistory.size() > historyAtStart;
}

void startSixthCall(SixthCallContext& ctx) {
    ctx.historyAtStart = sharedGlobal().auctionHistory.size();
    ctx.twoOverOne = ourSideMadeTwoOverOne();
    storedAceCountOfSide(ctx.sideAces);
    ctx.theirStrain = theirLastBidStrain();
    ctx.callD = readLateCallRecord(ourSavedCallD);
    ctx.lastCall = readLateCallRecord(ourLastCall);
    const CallChars bid = ourLastBidCopy();
    ctx.lastBid = {bid[kCallLevel], bid[kCallStrain], bid[kCallLetter]};
    ctx.staymanUsed = ourSideBidStayman();
    ctx.subPass = 0;
    ctx.callAStrain = ourSavedCallA(static_cast<std::int32_t>(kCallStrain));
    // The current suit moves to our last call's strain and stays there: the suit marks and
    // the later tests read it.
    selectOurLastCallSuit(ctx.lastCallSuitLength);
    ctx.highSuit = ourHighestSuitBid();
    ctx.highSuitIndex = ourHighestSuitBidIndex();
    ctx.callE = readLateCallRecord(ourSavedCallE);
    markSuitsBidBySide();
    ctx.longSuit = longestSuit();
    ctx.longSuitLength = longestSuitLength();
    storedKingCountOfSide(ctx.sideKings);
    ctx.stage = ourStage();
    ctx.strain = kNoStrain;
    ctx.partnerJumpShift = partnerMadeJumpShift();
    ctx.jumpBid = ourSideMadeJumpBid();
    ourSideGameForcing(ctx.gameForcing);
    ctx.askState = ourSlamAskState();
    ctx.longSuitStrain = strainChar(ctx.longSuit);
    ctx.lastBidSuitLength = lengthInOurLastBidSuit();
}

void sixthCallBid(SixthCallContext& ctx, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    sixthCallBidAtHeldLevel(ctx, strain);
}

void sixthCallBidAtHeldLevel(SixthCallContext& ctx, char strain) {
    const AGlobal& g = sharedGlobal();
    ctx.strain = strain;
    if (namesStrain(strain)) {
        ctx.decided = 1;
        return makeCall(strain);
    }
    // No bid. A routine that made the seat's double or redouble itself has made its call:
    // makeCall closes that call's bookkeeping and no pass follows. Otherwise the seat passes.
    if (g.auctionHistory.size() > ctx.historyAtStart) {
        if (g.doubleMark) {
            ctx.decided = 1;
            makeCall(strain);
        }
        return;
    }
    sixthCallPass(ctx);
}

void sixthCallPass(SixthCallContext& /*ctx*/) {
    stageRoutinePass();
}

void sixthCallAceReply(SixthCallContext& ctx) {
    sixthCallBidAtHeldLevel(ctx, ctx.strain);
    ctx.decided = 1;
}

void sixthCallAceAsk(SixthCallContext& ctx) {
    askForAcesFourNotrump(ctx.decided, ctx.strain);
    makeCall(ctx.strain);
}

void sixthCallClosing(SixthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.skipClosing) return;
    // 1-3. The seat has called in this turn: a pass (its own, or a refused bid recorded as one),
    // a double or a bid. It makes no second call; a bid of its own is kept as our first bid.
    // The closing steps are read by what they guard: each of them returns once the seat's call
    // is on record (its pass, its double or redouble read back from our last call, its bid kept
    // as our first bid), and passes only while it has none. Two of their paths would reach the
    // pass exit after a call already recorded (a refused bid recorded as a pass with no slam
    // conversation running, and our own pass with their double standing); a second call by the
    // same seat in one turn is no legal auction, so the test is whether this turn added a call.
    // Likewise a request to keep the contract with a slam conversation running, and no call on
    // record, does not leave the seat without a call: it passes below.
    if (g.auctionHistory.size() > ctx.historyAtStart) {
        if (!g.keepContractMark && g.callBidder == g.actingLetter) saveFirstBid();
        return;
    }
    // No rule fitted, or one asked to keep the contract, over partner's bid below game in the
    // auction our strong opening forces to game: the force stands, game is bid instead.
    if (const auto forced = gameTheStrongOpeningForces()) {
        g.keepContractMark = 0;
        return sixthCallBid(ctx, forced->level, forced->strain);
    }
    // 4. No call yet (no rule fitted, or a request to keep the contract): the pass exit.
    stageRoutinePass();
}
