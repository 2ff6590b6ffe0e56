#include "engine/bidding/responder_rebid/fourth_call_after_suit_bid.h"

#include <cstddef>

#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_closing_rules.h"
#include "engine/bidding/responder_rebid/fourth_call_competitive_rules.h"
#include "engine/bidding/responder_rebid/fourth_call_convention_rules.h"
#include "engine/bidding/responder_rebid/fourth_call_early_groups.h"
#include "engine/bidding/responder_rebid/fourth_call_endings.h"
#include "engine/bidding/responder_rebid/fourth_call_group_terms.h"
#include "engine/bidding/responder_rebid/fourth_call_later_groups.h"
#include "engine/bidding/responder_rebid/fourth_call_main_rules.h"
#include "engine/bidding/responder_rebid/fourth_call_rebid_rules.h"
#include "engine/bidding/responder_rebid/passed_hand_fourth_call.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/slam/answer_in_unnamed_suit.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/decision_trace.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

FourthCallRecord readRecord(char (*reader)(std::int32_t)) {
    FourthCallRecord record;
    record.level = reader(static_cast<std::int32_t>(kCallLevel));
    record.strain = reader(static_cast<std::int32_t>(kCallStrain));
    record.bidder = reader(static_cast<std::int32_t>(kCallLetter));
    return record;
}

// Step 15. Post-call bookkeeping: the side's strong-bid mark goes on the call unless the call
// was a pass, a return to a suit we have named, a notrump bid, or partner's own last bid
// taken up; our saved call E keeps the call.
void finishFourthCall(const FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char strain = ctx.strain;
    const char topSuit = ourHighestSuitBid();
    const bool madeNotrumpBid = g.newBidStrain == kNotrumpLetter;
    const bool keepsMarkClear =
        ctx.ourBid.bidder == g.actingLetter ||
        (strain != kNoStrain && isCall(ctx.ourCall, '1', kNotrumpLetter) &&
         strain < ctx.ourCallA.strain) ||
        strain == kNoStrain ||
        (topSuit != kNoStrain ? topSuit == strain : strain == ctx.ourCallA.strain) ||
        (madeNotrumpBid && g.newBidLevel == '1') ||
        (madeNotrumpBid && g.newBidLevel >= '2' && threeSuitsThenNotrump()) ||
        (isCall(ctx.ourCallA, '1', kNotrumpLetter) && ctx.longLength >= 6 && g.bidderHcp <= 8 &&
         !ourSideMadeJumpBid() && !partnerMadeJumpShift()) ||
        (madeNotrumpBid && g.newBidLevel == '2' && !madeJumpShift()) ||
        (madeNotrumpBid && g.newBidLevel == '3');
    if (!keepsMarkClear) setOurSideFlagB();
    saveCallE();
}

void passTheTurn() {
    recordPass();
    countPassForLho();
    clearJumpShift();
}

// The hand-off to the main rules, whose final rules make the call (or leave the seat without
// one, which the driver turns into a pass), then the post-call bookkeeping.
void mainRulesHandOff(FourthCallContext& ctx, const char* step) {
    fourthCallMainRules(ctx.callChosen, ctx.strain);
    decision_trace::note(step);
    finishFourthCall(ctx);
}

// The driver's way on after one of its own rule groups; true when the run is over.
bool runEnded(FourthCallRoute route, const FourthCallContext& ctx) {
    if (route == FourthCallRoute::Ended) return true;
    if (route == FourthCallRoute::Bookkeeping) {
        finishFourthCall(ctx);
        return true;
    }
    return false;
}

// Step 9's test: the driver keeps the decision for its own rules only in a quiet auction:
// nothing chosen, no strong or forcing sequence, no jump shift, at most 18 points, and no
// jump bid unless a weak one with the opponents silent.
bool keepsDecision(const FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.callChosen || g.userCallMeaningA || ctx.cueBidMade) return false;
    if (madeJumpShift() || partnerMadeJumpShift()) return false;
    if (g.bidderPoints > 18 || ctx.gameForcing || ourSideFlagB()) return false;
    return !ourSideMadeJumpBid() || (g.combinedPoints <= 7 && ctx.theirStrain == kUnset);
}

// Step 9's passed-hand test: nothing chosen, partner's letter noted in the auction, no strong
// opening, no conventional meaning or cue bid, and the acting seat and both opponents passed
// hands.
bool passedHandsAround(const FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return !ctx.callChosen && g.auctionCharC == partnerLetter() && !ourStrongOpeningMark() &&
           !g.userCallMeaningA && !ctx.cueBidMade && lhoIsPassedHand() && rhoIsPassedHand() &&
           isPassedHand();
}

// Partner's five-level answer to our own 4NT in a suit our side never named, the pass the
// rules chose standing: the pass would leave the side in a suit it has no fit in, and the
// asker bids our suit instead (or his own). True when the bid is made.
bool bidOurSuitOverAnswerInUnnamedSuit(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ctx.callChosen || !g.keepContractMark || g.doubleMark) return false;
    const char suit = takeOurSuitOverAnswerInUnnamedSuit(ctx.sideAces);
    if (suit == kNoStrain) return false;
    ctx.callChosen = 0;
    bidNow(ctx, '1', suit);
    return true;
}

}  // namespace

void loadFourthCallWorkingValues(FourthCallContext& ctx) {
    // The hand: cards, suit lengths, high-card points, hand points and support value.
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    storeSuitQualityForSeat();
    loadBidderSupportValue();

    ourSideGameForcing(ctx.gameForcing);
    ctx.sevenSuit = sevenCardSuitLetter();
    markSuitsBidBySide();
    ctx.longSuit = longestSuit();
    ctx.longLength = longestSuitLength();
    storedAceCountOfSide(ctx.sideAces);
    ctx.cueBidMade = sideCueBidMade();
    ctx.theirStrain = theirLastBidStrain();

    CallChars bid{};
    bid[kCallLevel] = kUnset;
    bid[kCallStrain] = kUnset;
    bid[kCallLetter] = kUnset;
    ourLastBid(bid);
    ctx.ourBid = FourthCallRecord{bid[kCallLevel], bid[kCallStrain], bid[kCallLetter]};

    // Saved call D gives only its level and strain.
    ctx.ourCallD.level = ourSavedCallD(static_cast<std::int32_t>(kCallLevel));
    ctx.ourCallD.strain = ourSavedCallD(static_cast<std::int32_t>(kCallStrain));
    ctx.ourCallA = readRecord(ourSavedCallA);
    ctx.theirCallA = readRecord(theirSavedCallA);
    ctx.theirBid = readRecord(theirLastBid);
    ctx.ourTopSuit = ourHighestSuitBid();
    ctx.losers = losingTrickCount();
    ctx.longLetter = strainChar(ctx.longSuit);
    ctx.ourCall = readRecord(ourLastCall);
    selectOurLastCallSuit(ctx.ourCallLength);
    ctx.ourBidLength = lengthInOurLastBidSuit();
    ctx.twoOverOne = ourSideMadeTwoOverOne();
}

namespace {

// The cascade of steps 1 to 15; a step that decides the call ends it.
void runFourthCallSteps() {
    AGlobal& g = sharedGlobal();
    FourthCallContext ctx;

    // Step 1. Start: nothing decided, no double pending, no pass wanted; the hand and the
    // auction read once.
    g.bidDecidedFlag = 0;
    g.doubleMark = 0;
    g.keepContractMark = 0;
    loadFourthCallWorkingValues(ctx);

    // Step 2. The convention rules: a call made there ends the run; a pass they want stands.
    ctx.passWanted = 0;
    fourthCallConventionRules(ctx.callChosen, ctx.passWanted, ctx.callMade);
    if (decision_trace::noteIfEnded(ctx.callMade != 0, "fourthCallConventionRules (step 2)")) return;
    if (ctx.passWanted) ctx.wantPass();

    // Step 3. The competitive rules, when we made our side's last bid ourselves, or one seat of
    // ours made it, our saved call A and our last call. A pass they want wins over the call
    // they have chosen, which is otherwise made at once.
    const bool oneBidderOfOurs = ctx.ourBid.bidder == ctx.ourCallA.bidder &&
                                 ctx.ourCallA.bidder == ctx.ourCall.bidder;
    if (!ctx.callChosen && (ctx.ourBid.bidder == g.actingLetter || oneBidderOfOurs)) {
        fourthCallCompetitiveRules(ctx.ready, ctx.passWanted, ctx.callMade, ctx.strain);
        if (ctx.passWanted) {
            ctx.wantPass();
        } else if (ctx.callMade) {
            decision_trace::note("fourthCallCompetitiveRules (step 3)");
            return;
        } else if (ctx.ready && namesStrain(ctx.strain)) {
            // A chosen call needs a strain to bid: one read from empty records of the side's
            // calls (the bidding box's calls leave them so) is no call, and the steps go on.
            decision_trace::note("fourthCallCompetitiveRules (step 3)");
            bidNow(ctx, ctx.strain);
            return;
        }
    }

    // Partner's answer to our 4NT in a suit we never named is not left in: our first suit
    // with three cards instead.
    if (decision_trace::noteIfEnded(bidOurSuitOverAnswerInUnnamedSuit(ctx),
                                    "answer to our 4NT in a suit we never named (before step 4)")) {
        return;
    }

    // Step 4. Slam with a solid suit, the slam conversation, doubled and redoubled auctions.
    if (decision_trace::noteIfEnded(runEnded(earlyFourthCallGroup(ctx), ctx), "earlyFourthCallGroup (step 4)")) return;

    // Step 5. After our strong two, partner's ace ask, and the continuations of our side's
    // conventional bids.
    ctx.ourCallSuit = ourLastCallStrainIndex();
    if (decision_trace::noteIfEnded(runEnded(strongTwoAndAceReplyGroup(ctx), ctx), "strongTwoAndAceReplyGroup (step 5)")) return;

    // Step 6. Slam moves with a fit: jumps, the ace ask, cue bids and splinters.
    if (decision_trace::noteIfEnded(runEnded(slamCueBidAndSplinterGroup(ctx), ctx), "slamCueBidAndSplinterGroup (step 6)")) return;

    // Step 7. After our strong opening, partner's 2NT or the step above our two-bid (Herbert
    // negative) goes to the main rules.
    if (!ctx.callChosen && ourStrongOpeningMark() &&
        (isCall(ctx.ourCallA, '2', kNotrumpLetter) ||
         (ourConvention("myHerbF") && isStepAboveOurTwoBid()))) {
        mainRulesHandOff(ctx, "fourthCallMainRules (step 7)");
        return;
    }

    // Step 8. Game in our long suit where a support double is not played.
    if (decision_trace::noteIfEnded(runEnded(supportDoubleGameRule(ctx), ctx), "supportDoubleGameRule (step 8)")) return;

    // Step 9. Main hand-off: a chosen call, a forcing or strong auction, or a jump leaves the
    // quiet-auction rules. When the three other seats are all passed hands (partner's letter
    // noted, nothing strong or conventional shown) the passed-hand rules take the call;
    // otherwise the main rules make it, the chosen one when there is one.
    if (!keepsDecision(ctx)) {
        if (passedHandsAround(ctx)) {
            passedHandFourthCallRules(ctx.callChosen, ctx.passWanted, ctx.passedHandMade,
                                      ctx.strain);
            decision_trace::note("passedHandFourthCallRules (step 9)");
            if (ctx.passedHandMade) {
                finishFourthCall(ctx);
                return;
            }
            if (ctx.passWanted) {
                passTheTurn();
                finishFourthCall(ctx);
                return;
            }
            bidNow(ctx, ctx.strain);
            return;
        }
        mainRulesHandOff(ctx, "fourthCallMainRules (step 9)");
        return;
    }

    // Step 10. A long suit of our own in a quiet auction.
    if (decision_trace::noteIfEnded(runEnded(quietAuctionLongSuitGroup(ctx), ctx), "quietAuctionLongSuitGroup (step 10)")) return;

    // Step 11. The rebid rules: a pass they want stands even over a bid marked as decided; a
    // call they made ends the run.
    fourthCallRebidRules(ctx.callChosen, ctx.passWanted, ctx.callMade, ctx.strain);
    if (ctx.passWanted) {
        g.bidDecidedFlag = 0;
        ctx.wantPass();
    }
    if (decision_trace::noteIfEnded(ctx.callMade != 0, "fourthCallRebidRules (step 11)")) return;

    // Step 12. Partner's notrump and the fits, preferences and new suits, the jump to 2NT and
    // the raises, then the raise tree and the game tries.
    if (decision_trace::noteIfEnded(runEnded(notrumpFitAndTwoOverOneGroup(ctx), ctx), "notrumpFitAndTwoOverOneGroup (step 12)")) return;
    if (decision_trace::noteIfEnded(runEnded(preferenceAndNewSuitGroup(ctx), ctx), "preferenceAndNewSuitGroup (step 12)")) return;
    if (decision_trace::noteIfEnded(runEnded(twoNotrumpJumpAndRaiseGroup(ctx), ctx), "twoNotrumpJumpAndRaiseGroup (step 12)")) return;
    if (decision_trace::noteIfEnded(runEnded(supportRaiseTreeAndGameTryGroup(ctx), ctx), "supportRaiseTreeAndGameTryGroup (step 12)")) return;

    // Step 13. The closing rules when nothing is chosen yet.
    if (!ctx.callChosen) {
        fourthCallClosingRules(ctx.callChosen, ctx.callMade, ctx.strain);
        if (decision_trace::noteIfEnded(ctx.callMade != 0, "fourthCallClosingRules (step 13)")) {
            return;
        }
    }

    // Step 14. The final protocol.
    makeChosenFourthCall(ctx);
    decision_trace::note("makeChosenFourthCall (step 14)");

    // Step 15. The post-call bookkeeping.
    finishFourthCall(ctx);
}

}  // namespace

void bidFourthCallAfterSuitBid() {
    const AGlobal& g = sharedGlobal();
    const std::size_t callsAtEntry = g.auctionHistory.size();
    // A rule that names no level bids at the level of the last bid in the auction, the
    // cheapest in its strain, as at the fourth call after a notrump start and at the fifth and
    // later calls: a level another seat's turn left (a game level an opponent tried in the
    // turn he passed) is not carried into this one, where it would turn a sign-off into a
    // jump to game or slam.
    holdTheStandingLevel();
    runFourthCallSteps();
    // When nothing decides, the call is a pass: a turn whose rules recorded no call (the main
    // rules leave the seat without one when nothing is decided and no slam ask is running)
    // passes, so the next seat never calls in this one's place.
    if (g.auctionHistory.size() == callsAtEntry) passTheTurn();
}

void makeChosenFourthCall(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    ourSideGameForcing(ctx.gameForcing);
    bool apply = false;
    if (g.doubleMark) {
        apply = !(g.keepContractMark && !g.bidDecidedFlag);
    } else {
        const bool strongEnough = g.bidderPoints > 9 || g.bidDecidedFlag ||
                                  ctx.ourCall.level == ctx.ourBid.level + 2;
        const bool bidStands = !g.keepContractMark || g.bidDecidedFlag;
        const bool theirStrainAllowed = ctx.strain != ctx.theirStrain || ctx.gameForcing ||
                                        bidderLetterIsOpponent() || ourSideFlagB();
        if (strongEnough && ctx.callChosen && bidStands && theirStrainAllowed) {
            apply = !g.keepContractMark || !g.auctionFlagD;
        }
    }
    // A bid chosen in a strain that names nothing (no double to close) is no call: the seat
    // passes rather than leave its turn without one.
    if (!apply || (!g.doubleMark && !namesStrain(ctx.strain))) {
        passTheTurn();
        return;
    }
    applyCallChar(ctx.strain);
    if (g.keepContractMark) {
        passTheTurn();
    } else {
        finishCallBookkeeping();
    }
}
