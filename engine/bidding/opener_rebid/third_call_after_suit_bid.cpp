#include "engine/bidding/opener_rebid/third_call_after_suit_bid.h"

#include <cstdint>

#include "engine/bidding/competitive_support/third_call_competitive_rules.h"
#include "engine/bidding/framework/later_call_entry.h"
#include "engine/bidding/opener_rebid/third_call_context.h"
#include "engine/bidding/opener_rebid/third_call_early_blocks.h"
#include "engine/bidding/opener_rebid/third_call_late_blocks.h"
#include "engine/bidding/opener_rebid/third_call_phrases.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/rebid_first_rules/third_call_first_rules.h"
#include "engine/bidding/rebid_general/third_call_general_rules.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strong_opening.h"
#include "engine/core/valuation.h"

void loadThirdCallWorkingValues(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    g.doubleMark = 0;
    loadHandForEvaluation();
    countDealtSuitLengths();
    ctx.lastCallLevel = ourLastCall(static_cast<std::int32_t>(kCallLevel));
    ctx.lastCallStrain = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    ctx.lastCallMark = ourLastCall(static_cast<std::int32_t>(kCallLetter));
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    storeSuitQualityForSeat();
    bidderHonourTricks(g.bidderExtraPoints);
    g.keepContractMark = 0;
    loadBidderSupportValue();

    ctx.longestSuit = longestSuit();
    ctx.longestStrain = longestSuitLetter(ctx.longestSuit);
    ctx.theirLevel = theirLastBid(static_cast<std::int32_t>(kCallLevel));
    ctx.theirStrain = theirLastBid(static_cast<std::int32_t>(kCallStrain));
    ctx.theirBidder = theirLastBid(static_cast<std::int32_t>(kCallLetter));
    ctx.theirSavedLevel = theirSavedCallA(static_cast<std::int32_t>(kCallLevel));
    ctx.theirSavedStrain = theirSavedCallA(static_cast<std::int32_t>(kCallStrain));
    ctx.theirSavedBidder = theirSavedCallA(static_cast<std::int32_t>(kCallLetter));
    selectOurLastCallSuit(ctx.callSuitLength);
    ctx.partnersSuit = ourLastCallStrainIndex();
    ctx.ourSuit = ourHighestSuitBid();
    ctx.theirRecordedStrain = theirLastBidStrain();
    ctx.strain = kNoStrain;
    ctx.twinSuit = equalTwoSuiterTopSuit();
    ctx.bidSuitLength = lengthInOurLastBidSuit();
    g.stageRetryMark = 1;

    CallChars ownBid{};
    ourLastBid(ownBid);
    ctx.ourBidLevel = ownBid[kCallLevel];
    ctx.ourBidStrain = ownBid[kCallStrain];
    ctx.ourBidCaller = ownBid[kCallLetter];
    ourSideGameForcing(ctx.forcing);
    ctx.losers = losingTrickCount();
    ctx.longestLength = longestSuitLength();
    ctx.passWanted = 0;
    ctx.savedCaller = ourSavedCallA(static_cast<std::int32_t>(kCallLetter));
    g.bidDecidedFlag = 0;
    stoppedShownSuitPair(0, ctx.kind, ctx.stoppedCount);
}

namespace {

// Rule 1: with our major opened and partner passing at the Advanced level, 16 points compete
// once more in the major over their lower bid.
void ruleOne(ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ctx.decided && g.levelAdvanced && g.callBidder != g.actingLetter && g.callLevel < '4' &&
        g.callStrain < ctx.ourSuit && isMajorLetter(ctx.ourSuit) &&
        ctx.lastCallStrain == kNoStrain && weOpened() && g.combinedPoints >= 16) {
        ctx.decide('1', ctx.ourSuit);
    }
}

// Partner passed our opening and the hand holds three and a half losers or more.
bool passedPartnerPosition(const ThirdCallContext& ctx) {
    return !ctx.decided && ctx.lastCallStrain == kNoStrain && weOpened() && ctx.losers >= 7;
}

// A long suit with the playing tricks for its level, else a pass.
ThirdCallRoute passedPartnerRules(ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t tricks = playingTricksLongSuit() + ctx.longestLength;
    const bool ourSuitLongest = ctx.ourSuit == ctx.longestStrain;
    if (g.callLevel < '5') {
        // Rule 2: eight cards of our suit with eleven tricks.
        if (ourSuitLongest && ctx.longestLength >= 8 && tricks >= 11) {
            ctx.decide(ctx.longestStrain);
            return ThirdCallRoute::NextBlock;
        }
        // Rule 3: six of our suit, nine tricks and 15 points compete over their three-level bid.
        if (g.callLevel == '3' && ourSuitLongest && ctx.longestLength >= 6 && tricks >= 9 &&
            g.callBidder != g.actingLetter && g.combinedPoints >= 15 &&
            ctx.longestStrain > g.callStrain) {
            ctx.decide(ctx.longestStrain);
            return ThirdCallRoute::NextBlock;
        }
        // Rule 4: a six-card suit with ten tricks and shortness in their suit.
        const bool shortInTheirs =
            suitWithLength(1) == ctx.theirStrain || suitWithLength(0) == ctx.theirStrain ||
            (hasTwoOrMoreSingletons() && secondSingletonSuit() == theirLastBidStrainIndex()) ||
            hasTwoVoids();
        if (g.callLevel == '3' && ctx.longestStrain > g.callStrain && ctx.longestLength >= 6 &&
            tricks >= 10 && shortInTheirs) {
            ctx.decide(ctx.longestStrain);
            return ThirdCallRoute::NextBlock;
        }
    }
    // Rule 5: partner's double was taken out at the two level: a six-card suit with nine tricks.
    if (ctx.theirSavedBidder == kDoubledMark && ctx.theirStrain != ctx.longestStrain &&
        ctx.longestLength >= 6 && g.callLevel == '2' && ctx.longestStrain > g.callStrain &&
        ctx.savedCaller == partnerLetter() && tricks >= 9) {
        ctx.decide(ctx.longestStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 6: otherwise pass.
    return passAtOnce();
}

// Their notrump over our suit, when partner has not passed out our opening.
bool overTheirNotrump(const ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return !ctx.decided && !g.levelBasic && theirSeatMark() != kUnset &&
           ctx.theirStrain == kNotrumpLetter;
}

// One step of the main cascade: the block, the named route that starts it (NextBlock when no
// rule names it), and whether it runs after a decision (its handovers still apply then).
struct CascadeBlock {
    ThirdCallRoute entry;
    ThirdCallRoute (*run)(ThirdCallContext&);
    bool runsWhenDecided;
};

constexpr CascadeBlock kMainCascade[] = {
    {ThirdCallRoute::NextBlock, takeoutPositionsAndLongSuits, false},
    {ThirdCallRoute::NextBlock, newSuitsAndTwoLevelGate, false},
    {ThirdCallRoute::NextBlock, raisesBehindTheGate, false},
    {ThirdCallRoute::AfterPartnersDouble, afterPartnersDoubleRules, false},
    {ThirdCallRoute::CompetitiveContinuations, competitiveContinuationRules, false},
    {ThirdCallRoute::WeakTwoAndNotrump, weakTwoAndNotrumpPositions, false},
    {ThirdCallRoute::TwoSuitedHands, twoSuitedHandRules, false},
    {ThirdCallRoute::MinorRaisesAndHandovers, minorRaisesAndHandovers, true},
    {ThirdCallRoute::OtherSeatsPassed, otherSeatsPassedRules, false},
};

// Runs the blocks in order; a block that names a later block skips to it. Past the last block
// the call goes to the common ending when a rule decided, else to the closing handover.
ThirdCallRoute runMainCascade(ThirdCallContext& ctx) {
    ThirdCallRoute seek = ThirdCallRoute::NextBlock;
    for (const CascadeBlock& block : kMainCascade) {
        if (seek != ThirdCallRoute::NextBlock && block.entry != seek) continue;
        seek = ThirdCallRoute::NextBlock;
        if (ctx.decided && !block.runsWhenDecided) continue;
        const ThirdCallRoute route = block.run(ctx);
        // A rule that made the seat's call itself ends the turn: the seat makes one call.
        if (ctx.callRecorded()) return ThirdCallRoute::Ended;
        if (route == ThirdCallRoute::ClosingHandover || route == ThirdCallRoute::CommonEnding ||
            route == ThirdCallRoute::Ended) {
            return route;
        }
        seek = route;
    }
    return ctx.decided ? ThirdCallRoute::CommonEnding : ThirdCallRoute::ClosingHandover;
}

// Rule 11: the call kept as our saved call D, and a game reached without a slam ask ends the
// game force.
void afterCallBookkeeping(const ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if ((ctx.ourBidStrain != kNotrumpLetter || ctx.ourBidCaller == kDoubledMark) &&
        !g.keepContractMark) {
        saveCallD();
    }
    if (g.newBidLevel != '4' && g.newBidStrain != kNotrumpLetter && isGameContract() &&
        ourSlamAskState() == kUnset) {
        setOurSideGameForcing(0);
    }
}

// Rule 10: the chosen call, or a pass when a rule kept the contract; then the bookkeeping.
void commonEnding(ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // A decision that names no strain and closes no double of ours is no call: pass.
    const bool noCall = !isSuitLetter(ctx.strain) && ctx.strain != kNotrumpLetter &&
                        !g.doubleMark && g.actingLetter != g.doublerLetter;
    if (g.keepContractMark || noCall) {
        passAtOnce();
    } else {
        makeCall(ctx.strain);
    }
    afterCallBookkeeping(ctx);
}

// Rules 7 to 9: no rule of the blocks chose the call.
ThirdCallRoute closingHandover(ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // Rule 7: a decision goes to the common ending.
    if (ctx.decided) return ThirdCallRoute::CommonEnding;
    // Rule 8: the competitive third-call rules make the call, unless partner opened and
    // answered two over one in an uncontested auction.
    if (!g.keepContractMark && (!ourSideMadeTwoOverOne() || weOpened() || theirSideBidFlag())) {
        thirdCallCompetitiveRules(ctx.kind, ctx.stoppedCount, ctx.decided, ctx.callMade,
                                  ctx.strain);
        if (ctx.callMade) return ThirdCallRoute::Ended;
        afterCallBookkeeping(ctx);
        return ThirdCallRoute::Ended;
    }
    // Rule 9: otherwise the general rebid rules make the call.
    thirdCallGeneralRules(0, ctx.strain, ctx.stoppedCount, ctx.kind);
    afterCallBookkeeping(ctx);
    return ThirdCallRoute::Ended;
}

void chooseThirdCall() {
    // A current call out of step with the auction leaves no bid that can be placed safely.
    if (!currentCallAgreesWithHistory()) {
        passAtOnce();
        return;
    }
    ThirdCallContext ctx;
    ctx.callsAtEntry = sharedGlobal().auctionHistory.size();
    loadThirdCallWorkingValues(ctx);

    // The first block: the first rules pass, make the call or choose it before any rule here.
    thirdCallFirstRules(ctx.kind, ctx.stoppedCount, ctx.decided, ctx.callMade, ctx.passWanted,
                        ctx.strain);
    if (ctx.passWanted) {
        // Partner's bid below game in the auction our strong 2C forces to game is not passed,
        // whichever first rule asks for the pass (the rules over their Michaels cue bid of our
        // 2C among them): the game the force names is bid instead.
        if (const auto forced = gameTheStrongOpeningForces()) {
            ctx.passWanted = 0;
            sharedGlobal().keepContractMark = 0;
            ctx.decide(forced->level, forced->strain);
            commonEnding(ctx);
            return;
        }
        passAtOnce();
        return;
    }
    if (ctx.callMade) return;

    ruleOne(ctx);
    ThirdCallRoute route = ThirdCallRoute::NextBlock;
    if (passedPartnerPosition(ctx)) {
        route = passedPartnerRules(ctx);
    } else if (overTheirNotrump(ctx)) {
        route = rebidOverTheirNotrump(ctx);
    }
    if (route == ThirdCallRoute::NextBlock) route = runMainCascade(ctx);
    if (ctx.callRecorded()) return;
    if (route == ThirdCallRoute::ClosingHandover) route = closingHandover(ctx);
    if (route == ThirdCallRoute::CommonEnding) commonEnding(ctx);
}

}  // namespace

void bidThirdCallAfterSuitBid() {
    chooseThirdCall();
    // A pass chosen by the rules leaves its mark; the next call starts without it.
    sharedGlobal().keepContractMark = 0;
}
