// The seventh block of the third call's main cascade: partner's opening answered in the modern
// takeout style after our redouble, the balanced answers to their interference, and the rebids
// after their four-level bid over partner's suit.

#include <cstdint>

#include "engine/bidding/fifth_call/shown_suit_raise_rules.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/third_call_late_blocks.h"
#include "engine/bidding/opener_rebid/third_call_phrases.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// Rules 13 to 17: partner's one-level opening, their interference and the hand balanced or
// with partner's major; our redouble in the modern takeout style.
void answersToTheirInterference(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool partnersBidPassedToUs = ctx.ourBidCaller == partner &&
                                       ctx.lastCallStrain == kNoStrain &&
                                       g.callBidder != g.actingLetter;
    const bool modernRedouble = g.redoublerLetter == g.actingLetter &&
                                ourConvention("myModernTkOutResponseF") && theirSideBidFlag();
    const bool partnersMajorAtOne = isMajorLetter(ctx.ourBidStrain) && ctx.ourBidLevel == '1';
    // Rule 13: short in partner's major, balanced with 10 HCP over their minor: notrump.
    if (partnersBidPassedToUs && partnersMajorAtOne && lengthOf(ctx.ourBidStrain) < 3 &&
        isBalanced() && g.callLevel < '3' && ctx.theirSavedStrain < kHeartLetter &&
        g.bidderHcp >= 10 && modernRedouble && checkTheirTransferOrBrozel(false)) {
        ctx.decide(kNotrumpLetter);
        return;
    }
    // Rule 14: partner's major with 10 points: raise, the forcing jump with 13.
    if (partnersBidPassedToUs && partnersMajorAtOne && g.callLevel < '3' &&
        g.combinedPoints >= 10 && modernRedouble) {
        ctx.strain = ctx.ourBidStrain;
        raiseOurHighestSuitBid(ctx.ourBidStrain);
        if (g.combinedPoints >= 13) {
            g.newBidLevel = '3';
            setOurJumpBid();
            setOurSideFlagB();
            setOurSideGameForcing(1);
        }
        ctx.decided = 1;
        return;
    }
    const bool twoLevelSuit = g.callLevel == '2' && g.callStrain != kNotrumpLetter;
    const char theirHighest = theirHighestSuitBid();
    // Rule 15: their natural two-level bid and a balanced 16: the cue bid, forcing to game.
    if (partnersBidPassedToUs && twoLevelSuit && g.bidderHcp >= 16 && theirHighest != kNoStrain &&
        !checkTheirJacobyTransfer(false) && isBalanced()) {
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        ctx.decide(theirHighest);
        return;
    }
    // Rule 16: their transfer and a balanced minimum: pass.
    if (partnersBidPassedToUs && twoLevelSuit && g.bidderHcp < 16 && ctx.theirBidder != kUnset &&
        ctx.theirBidder != kDoubledMark && checkTheirJacobyTransfer(false) && isBalanced()) {
        passAtOnce();
        ctx.callMade = 1;
        return;
    }
    // Rule 17: balanced with their suit stopped: notrump, or partner's suit with a fit.
    if (partnersBidPassedToUs && (g.callLevel == '1' || twoLevelSuit) && g.bidderHcp >= 11 &&
        checkTheirTransferOrBrozel(false) && isBalanced()) {
        ctx.strain = kNotrumpLetter;
        if (g.bidderHcp >= 17 ||
            (g.bidderHcp >= 14 && (theirHighest == kNoStrain || checkTheirJacobyTransfer(false)))) {
            g.newBidLevel = '3';
            setJumpShift(kNotrumpLetter);
        } else {
            if (theirHighest == kNoStrain && rhoIsPassedHand() && partnerOpened() &&
                ctx.bidSuitLength >= 3 && g.callStrain < ctx.ourBidStrain &&
                g.combinedPoints >= 10) {
                ctx.strain = ctx.ourBidStrain;
            } else {
                g.newBidLevel = '2';
            }
            if (g.callLevel == '1') setJumpShift(ctx.strain);
        }
        ctx.decided = 1;
    }
}

// Rule 7: a suit partner has shown: the rules over it choose the call or a pass; with nothing
// chosen and our own ace ask standing with the slam conversation open, ask for aces now.
ThirdCallRoute overPartnersShownSuit(ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.auctionCharsA[2] == '0') return ThirdCallRoute::NextBlock;
    shownSuitRaiseRules(ctx.decided, ctx.passWanted, ctx.strain);
    if (ctx.passWanted) return passAtOnce();
    if (!ctx.decided && g.auctionLetterPair[2] == g.actingLetter && ourSlamAskState() == '0') {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        makeCall(ctx.strain);
        return ThirdCallRoute::Ended;
    }
    return ThirdCallRoute::NextBlock;
}

// Rule 18: their four-level bid over partner's suit passed to us.
ThirdCallRoute overTheirFourLevelBid(ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    if (g.levelBasic || ctx.ourSuit != kNoStrain || ctx.theirLevel != '4' ||
        ctx.ourBidCaller != partner || ctx.lastCallStrain != kNoStrain ||
        g.callBidder == g.actingLetter || g.callLevel != '4' || g.bidderPoints < 12) {
        return ThirdCallRoute::NextBlock;
    }
    // Support for partner's suit above their call: raise.
    if (g.callStrain < ctx.ourBidStrain &&
        ((ctx.bidSuitLength >= 3 && ctx.ourBidStrain > kClubLetter) ||
         (ctx.bidSuitLength >= 4 && ctx.ourBidStrain == kClubLetter))) {
        raiseAndDecide(ctx, '1', ctx.ourBidStrain);
        return ThirdCallRoute::NextBlock;
    }
    // A long, strong suit with a void in theirs over partner's minor: the small slam.
    if (ctx.longestLength >= 7 && playingTricksLongSuit() + ctx.longestLength >= 12 &&
        workRank(ctx.longestSuit, 4) >= kTen && workRank(ctx.longestSuit, 1) <= kKing &&
        isMinorLetter(ctx.ourBidStrain) && g.callBidder != partner &&
        g.callBidder != kDoubledMark && g.callBidder != g.actingLetter && g.combinedPoints >= 22 &&
        aceCount() >= 1 && ctx.theirRecordedStrain != kUnset &&
        lengthOf(ctx.theirRecordedStrain) == 0) {
        ctx.decide('6', ctx.longestStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Their major or notrump game: double.
    if (majorOrNotrump(g.callStrain)) return doubleAtOnce(ctx);
    // Their minor game with two or fewer cards in their suit, at the Advanced level: our last
    // call becomes the side's bid and the continuations with doubles make the call.
    if (g.levelAdvanced && lengthOf(ctx.theirStrain) <= 2 &&
        isMinorLetter(ctx.theirRecordedStrain)) {
        recordLastCallAsSideBid();
        return doublesContinuationKeptAsSavedD(ctx);
    }
    return ThirdCallRoute::NextBlock;
}

}  // namespace

ThirdCallRoute minorRaisesAndHandovers(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    // Rule 7, whether or not a rule has decided.
    if (overPartnersShownSuit(ctx) == ThirdCallRoute::Ended) return ThirdCallRoute::Ended;
    if (ctx.decided) return ThirdCallRoute::NextBlock;
    // Rule 12: our notrump after our side's cue bid: a suit to play, at the Advanced level.
    if (g.levelAdvanced && ctx.ourBidStrain == kNotrumpLetter && sideCueBidMade()) {
        const char suit = chooseBidSuit(0, true);
        ctx.decide('1', suit == '0' ? ctx.ourSuit : suit);
        return ThirdCallRoute::NextBlock;
    }
    // Rules 13 to 17, at every level.
    answersToTheirInterference(ctx);
    if (ctx.callMade) return ThirdCallRoute::Ended;
    if (ctx.decided) return ThirdCallRoute::NextBlock;
    return overTheirFourLevelBid(ctx);
}
