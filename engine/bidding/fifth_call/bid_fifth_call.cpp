#include "engine/bidding/fifth_call/bid_fifth_call.h"

#include <cstdint>

#include "engine/bidding/fifth_call/fifth_call_early_rules.h"
#include "engine/bidding/fifth_call/fifth_call_shared_tests.h"
#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/minor_key_card_answers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/decision_trace.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

FifthCallRecord readRecord(char (*reader)(std::int32_t)) {
    FifthCallRecord record;
    record.level = reader(static_cast<std::int32_t>(kCallLevel));
    record.strain = reader(static_cast<std::int32_t>(kCallStrain));
    record.bidder = reader(static_cast<std::int32_t>(kCallLetter));
    return record;
}

}  // namespace

void loadFifthCallWorkingValues(FifthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    // 1. Our last bid and last call; curSuit keeps our last call's suit.
    CallChars bid{};
    bid[kCallLevel] = kUnset;
    bid[kCallStrain] = kUnset;
    bid[kCallLetter] = kUnset;
    ourLastBid(bid);
    ctx.ourBid = FifthCallRecord{bid[kCallLevel], bid[kCallStrain], bid[kCallLetter]};
    ctx.ourCall = readRecord(ourLastCall);
    g.curSuit = strainIndex(ctx.ourCall.strain);
    ctx.ourCallLength = currentSuitLength();
    ctx.stayman = ourSideBidStayman();
    noteOpponentLetters();
    // 2. Saved calls D and A.
    ctx.savedD = readRecord(ourSavedCallD);
    ctx.savedA = readRecord(ourSavedCallA);
    ctx.savedASuit = strainIndex(ctx.savedA.strain);
    ctx.savedALength = lengthInOurRecordedStrain();
    // 3. Our highest suit, the aces shown, the longest suit, losers, game forcing.
    ctx.ourTopSuit = ourHighestSuitBid();
    storedAceCountOfSide(ctx.sideAces);
    markSuitsBidBySide();
    ctx.longSuit = longestSuit();
    ctx.longLength = longestSuitLength();
    ctx.losers = losingTrickCount();
    ourSideGameForcing(ctx.gameForcing);
    // 4. Their last bid, the longest suit's letter and the side flags.
    ctx.theirBid = readRecord(theirLastBid);
    ctx.longLetter = longestSuitLetter(ctx.longSuit);
    ctx.twoOverOne = ourSideMadeTwoOverOne();
    ctx.jumpShift = madeJumpShift();
    ctx.flagB = ourSideFlagB();
    ctx.cueBidMade = sideCueBidMade();
}

void fifthCallClosingSteps(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 1. and 2. No second call in the turn; a refusal still pending is the seat's pass (the
    // mark stays set, as after the pass exit).
    if (stageClosingCheck() == ClosingCheck::TurnOver) return;
    // 3. Nothing called in this turn after our notrump bid, with no cue bid, no Stayman ask,
    // no seat mark of ours and no redouble of our own standing: pass.
    const bool nothingCalled = !ctx.decided && g.auctionHistory.size() == ctx.callsAtStart;
    if (nothingCalled && closingPassesWhenNothingCalled(ctx.ourBid.strain, ctx.cueBidMade != 0,
                                                        ctx.stayman != 0)) {
        ctx.pass();
        return;
    }
    // 4. Saved call F keeps the current call, except after our notrump bid with the transfer
    // answered.
    if (ctx.ourBid.strain == kNotrumpLetter && g.auctionFlagB) return;
    saveCallF();
}

void fifthCallSlamGroupClosing(FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // The slam conversation over (partner signed off after our ask) and no call made yet this
    // turn: the seat passes, as the routine must make a call.
    if (g.slamSequenceDone && g.auctionHistory.size() == ctx.callsAtStart) {
        ctx.pass();
        return;
    }
    if (g.slamSequenceDone || actingSeatPassedThisTurn()) {
        fifthCallClosingSteps(ctx);
    } else if (!ctx.decided) {
        ctx.pass();
    } else {
        makeCall(ctx.strain);
        fifthCallClosingSteps(ctx);
    }
    // The turn is over whichever way it went.
    if (ctx.exit != FifthCallExit::Passed) ctx.end();
}

namespace {

// Partner's four-level ask in our minor after our inverted raise (saved call A at the two
// level): Roman Key Card and inverted minors on, the opponents silent, our last bid, saved
// call A and our highest suit all in the minor of partner's four-level call, after a jump of
// ours, partner's the current bid, and no two-level opening of ours.
bool partnerAsksKeyCardsInOurMinor(const FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char minor = ctx.ourCall.strain;
    return ourConvention("myRKCF") && ourConvention("myZelInvMinorR") &&
           ctx.theirBid.bidder == kUnset && ctx.savedA.level == '2' && ctx.ourBid.strain <= 'd' &&
           ctx.ourTopSuit <= 'd' && ctx.ourTopSuit == minor && ctx.ourCall.level == '4' &&
           ourSideMadeJumpBid() && g.callBidder == partnerLetter() && !theirSideFlagFBit() &&
           ctx.ourBid.strain == minor && ctx.savedA.strain == minor;
}

// Entry rule 1: partner's 6NT after our minor raised at the two level, with all four kings, a
// queen and inverted minors played: 7NT.
bool grandSlamOverPartnersSixNotrump(const FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return ctx.jumpShift && g.callLevel == '6' && g.callStrain == kNotrumpLetter &&
           g.callBidder == partnerLetter() && isMinorLetter(ctx.ourTopSuit) &&
           ctx.savedA.level == '2' && ctx.savedA.strain == ctx.ourTopSuit &&
           ctx.ourBid.strain == ctx.ourTopSuit && kingCount() == 4 && holdsAnyQueen() &&
           ourConvention("myZelInvMinorR");
}

// Entry rule 4: in a quiet Acol auction after our 2NT rebid and partner's return to our first
// suit at the three level, a minimum hand (below 19 HCP) passes.
bool acolMinimumPassesThreeLevel(const FifthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return ctx.ourBid.strain <= 'g' && ctx.theirBid.bidder == kUnset && g.callLevel == '3' &&
           ourConvention("myACOLF") && ctx.savedD.level == '2' &&
           ctx.savedD.strain == kNotrumpLetter && ctx.savedA.level == '1' &&
           ctx.savedA.strain == ctx.ourCall.strain && ctx.ourCall.strain != kNoStrain &&
           ourSeatMark() == kUnset && g.bidderHcp < 19;
}

// The exit a rule group has taken: the closing steps when it asks for them.
void finishExit(FifthCallContext& ctx) {
    if (ctx.exit == FifthCallExit::Close) fifthCallClosingSteps(ctx);
}

}  // namespace

void bidFifthCall() {
    AGlobal& g = sharedGlobal();
    FifthCallContext ctx;

    // The hand preamble: no refusal and no double pending; the working values read once.
    g.doubleMark = 0;
    stageRoutinePreamble(PreambleMarks::ClearKeepContract);
    // The standing level is the level of the last bid in the auction (after 3S P, a natural
    // notrump is 3NT, not the 4NT a passing seat's tried four level would make of it).
    holdTheStandingLevel();
    ctx.callsAtStart = g.auctionHistory.size();
    loadFifthCallWorkingValues(ctx);

    // Rule 1. Partner's 6NT over our raised minor, four kings and a queen: 7NT.
    if (grandSlamOverPartnersSixNotrump(ctx)) {
        ctx.bidAndClose('7', kNotrumpLetter);
        fifthCallClosingSteps(ctx);
        return;
    }
    // Rule 2. Partner asked with Gerber 4C: answer the aces.
    if (g.auctionLetterPair[1] == partnerLetter() && ctx.ourCall.level == '4' &&
        ctx.ourCall.strain == kClubLetter) {
        gerberReply(ctx.strain);
        ctx.decided = 1;
        makeAceReplyCall(ctx.strain);
        fifthCallClosingSteps(ctx);
        return;
    }
    // Rule 3. Roman Key Card with inverted minors, no interference: partner's four-level
    // key-card ask in our raised minor is answered by the key-card steps.
    if (partnerAsksKeyCardsInOurMinor(ctx)) {
        answerMinorKeyCardAsk(ctx.strain);
        ctx.decided = 1;
        makeCall(ctx.strain);
        fifthCallClosingSteps(ctx);
        return;
    }
    // Rule 4. Acol minimum after our 2NT rebid and partner's three-level preference: pass.
    if (acolMinimumPassesThreeLevel(ctx)) {
        ctx.passWanted = 1;
        ctx.pass();
        return;
    }

    // The early rules: a pass asked for, the turn finished, or the call made.
    fifthCallEarlyRules(ctx.decided, ctx.passWanted, ctx.returnAtOnce, ctx.strain);
    if (ctx.passWanted) {
        decision_trace::note("fifthCallEarlyRules: pass");
        ctx.pass();
        return;
    }
    if (decision_trace::noteIfEnded(ctx.returnAtOnce != 0, "fifthCallEarlyRules")) return;
    if (decision_trace::noteIfEnded(ctx.decided != 0, "fifthCallEarlyRules")) {
        fifthCallClosingSteps(ctx);
        return;
    }

    // The routine's own rule groups, in order; a group that decides ends the turn.
    doubledFirstBidRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended(), "doubledFirstBidRules")) return finishExit(ctx);
    partnerMarkRebidRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended(), "partnerMarkRebidRules")) return finishExit(ctx);
    seatMarkAndSlamTryRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended(), "seatMarkAndSlamTryRules")) return finishExit(ctx);
    fitAuctionRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended(), "fitAuctionRules")) return finishExit(ctx);
    longMajorWithoutSideSuitRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended(), "longMajorWithoutSideSuitRules")) return finishExit(ctx);
    twoOverOneAndJumpShiftRebidRules(ctx);
    if (decision_trace::noteIfEnded(ctx.ended(), "twoOverOneAndJumpShiftRebidRules")) return finishExit(ctx);
    jumpShiftChainAndHandOver(ctx);
    if (decision_trace::noteIfEnded(ctx.ended(), "jumpShiftChainAndHandOver")) return finishExit(ctx);
}
