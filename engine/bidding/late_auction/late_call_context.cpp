// The working values of the late stages and the calls their rules make.
#include "engine/bidding/late_auction/late_call_context.h"

#include "engine/bidding/late_auction/bid_sixth_call.h"

#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/strong_opening.h"
#include "engine/core/valuation.h"

LateCallRecord readLateCallRecord(char (*part)(std::int32_t)) {
    return {part(static_cast<std::int32_t>(kCallLevel)),
            part(static_cast<std::int32_t>(kCallStrain)),
            part(static_cast<std::int32_t>(kCallLetter))};
}

void startLateCall(LateCallContext& ctx) {
    ctx.historyAtStart = sharedGlobal().auctionHistory.size();
    readLateCallValues(ctx);
}

void readLateCallValues(LateCallContext& ctx) {
    ctx.lastCall = readLateCallRecord(ourLastCall);
    const CallChars bid = ourLastBidCopy();
    ctx.lastBid = {bid[kCallLevel], bid[kCallStrain], bid[kCallLetter]};
    ctx.savedA = readLateCallRecord(ourSavedCallA);
    ctx.savedD = readLateCallRecord(ourSavedCallD);
    ctx.savedE = readLateCallRecord(ourSavedCallE);
    ctx.savedF = readLateCallRecord(ourSavedCallF);
    ctx.firstBid = readLateCallRecord(ourFirstBid);
    ctx.slamState = ourSlamAskState();
    ctx.highSuit = ourHighestSuitBid();
    ctx.staymanUsed = ourSideBidStayman();
    ctx.longIdx = longestSuit();
    ctx.longLen = longestSuitLength();
    ctx.longSuit = strainChar(ctx.longIdx);
    ctx.cueBidMade = sideCueBidMade();
    ourSideGameForcing(ctx.gameForcing);
    ctx.honourSuit = strainChar(findSuitWithHonourAndLength());
    ctx.ltc = losingTrickCount();
    ctx.jumpShiftMade = madeJumpShift();
    // The current suit is left on our last call's strain for the rules that read it.
    selectOurLastCallSuit(ctx.lastCallLen);
    ctx.twoOverOne = ourSideMadeTwoOverOne();
}

void readShownAcesAndKings(LateCallContext& ctx) {
    storedAceCountOfSide(ctx.acesShown);
    storedKingCountOfSide(ctx.kingsShown);
}

void lateCallClosing(const LateCallContext& ctx) {
    if (stageClosingCheck() == ClosingCheck::TurnOver) return;
    const bool callRecorded = sharedGlobal().auctionHistory.size() > ctx.historyAtStart;
    if (!ctx.callMade() || !callRecorded) stageRoutinePass();
}

void lateCallSixthCallRules(LateCallContext& ctx) {
    bidSixthCall(ctx.decided);
    if (sharedGlobal().auctionHistory.size() > ctx.historyAtStart) ctx.ended = 1;
}

void lateCallBid(LateCallContext& ctx, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    lateCallBidAtHeldLevel(ctx, strain);
}

void lateCallBidAtHeldLevel(LateCallContext& ctx, char strain) {
    ctx.strain = strain;
    if (!isSuitLetter(strain) && strain != kNotrumpLetter) return lateCallPass(ctx);
    ctx.decided = 1;
    makeCall(strain);
}

void lateCallAceAsk(LateCallContext& ctx) {
    askForAcesFourNotrump(ctx.decided, ctx.strain);
    makeCall(ctx.strain);
}

void lateCallAceReply(LateCallContext& ctx) {
    ctx.decided = 1;
    makeAceReplyCall(ctx.strain);
}

void lateCallTrumpHonourAnswer(LateCallContext& ctx) {
    sixLevelSlamBid(ctx.strain, ctx.answered);
}

void seventhCallPassStep(Flag& decided) {
    decided = 1;
    stageRoutinePass();
}

void lateCallPass(LateCallContext& ctx) {
    // Partner's bid below game in the auction our strong opening forces to game is not passed,
    // whichever late rule asks for the pass (after our strong two, or short of the points for
    // a slam): the force stands, and the game it names is bid instead.
    if (const auto forced = gameTheStrongOpeningForces()) {
        sharedGlobal().keepContractMark = 0;
        return lateCallBid(ctx, forced->level, forced->strain);
    }
    seventhCallPassStep(ctx.decided);
}
