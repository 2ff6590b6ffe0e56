// The seventh block of the third call's main cascade: our suit again after their double of
// partner's raise, the suit our side has shown, the answers to their double of our last call,
// partner's opening answered in the modern takeout style after our redouble, the balanced
// answers to their interference, and the rebids after their four-level bid over partner's suit.

#include <cstdint>

#include "engine/bidding/continuations/inverted_minor_situation.h"
#include "engine/bidding/continuations/second_call_acol_rules.h"
#include "engine/bidding/fifth_call/shown_suit_raise_rules.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/third_call_hand_tests.h"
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
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// Rules 1 to 6: our suit after their double of partner's raise. Rules 1 to 5 run when the
// opponents have made no call we kept, our side has named a suit and they have bid, the
// partnership holds fewer than 16 points, no pass has come round since our bid, no suit of
// seven or more stands alone, and we are not in an uncontested inverted-minor auction; they
// always decide or pass. Rule 6 runs when they do not.
ThirdCallRoute ourSuitAfterTheirDouble(ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool raiseDoubled = ctx.theirSavedBidder == kUnset && ctx.ourSuit != kNoStrain &&
                              theirSideBidFlag() && g.combinedPoints < 16 &&
                              !rhoPassedSinceMyBid() && ctx.longestLength < 7 &&
                              !zelInvertedMinorApplies();
    if (!raiseDoubled) {
        // Rule 6: partner, a passed hand, has competed: pass.
        if (g.auctionCharC == partnerLetter() && partnerIsPassedHand()) return passAtOnce();
        return ThirdCallRoute::NextBlock;
    }
    const bool doubled = g.callBidder == kDoubledMark;
    // Rule 1: our major opening, five of partner's suit and 14 points: our suit again.
    if (weOpened() && g.auctionCharB != kUnset && isMajorLetter(ctx.ourSuit) &&
        g.combinedPoints >= 14 && ctx.callSuitLength >= 5 && g.callLevel == '2' && doubled) {
        ctx.decide(ctx.ourSuit);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 2: partner's two-level call doubled by a passed hand, six cards of it: our suit.
    if (g.auctionCharB == kUnset && ctx.lastCallLevel == '2' && doubled &&
        ctx.callSuitLength >= 6 && lhoIsPassedHand()) {
        ctx.decide(ctx.ourSuit);
        return ThirdCallRoute::NextBlock;
    }
    if (g.auctionCharB != kUnset) return passAtOnce();
    // Rule 3: partner's three-level minor doubled by a passed hand, four of it and 13 points:
    // our suit. (Its pass with auctionCharB set is rule 2's: the mark is blank here.)
    if (g.combinedPoints >= 13 && isMinorLetter(ctx.ourSuit) && ctx.lastCallLevel == '3' &&
        doubled && ctx.callSuitLength >= 4 && lhoIsPassedHand()) {
        ctx.decide(ctx.ourSuit);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 4: in the Acol style, partner's two-level minor doubled by a passed hand, five of it
    // and 15 points: our suit.
    if (g.combinedPoints >= 15 && isMinorLetter(ctx.ourSuit) && ctx.lastCallLevel == '2' &&
        doubled && ctx.callSuitLength >= 5 && lhoIsPassedHand() && ourConvention("myACOLF")) {
        ctx.decide(ctx.ourSuit);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 5: otherwise pass.
    return passAtOnce();
}

// Rule 9, short of a second long suit (no suit of six, or no second suit of five): a jump to
// notrump, a redouble, our long suit, a new suit, or the Acol rules in competition. Always
// decides or ends the call.
ThirdCallRoute withoutTwoLongSuits(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t longest = ctx.longestLength;
    const bool goodLongSuit = workRank(ctx.longestSuit, 2) >= kTen;
    // 9, first case: partner's major over our minor, a good six-card minor and a balanced hand
    // just above our notrump range: the jump to 2NT.
    if (g.callLevel == '1' && isMinorLetter(ctx.ourBidStrain) &&
        isMajorLetter(ctx.lastCallStrain) && ctx.callSuitLength < 4 && longest == 6 &&
        goodLongSuit && !hasVoid() && !hasSingleton() && aboveOurNotrumpRange()) {
        setJumpShift(kNotrumpLetter);
        ctx.decide('2', kNotrumpLetter);
        return ThirdCallRoute::NextBlock;
    }
    // 9, second case: our clubs and partner's diamonds doubled with every other seat passed,
    // a four-card major and 19 points: redouble.
    if (g.callLevel == '1' && ctx.callSuitLength < 4 && longest < 7 && g.auctionCharB == kUnset &&
        ctx.ourBidStrain == kClubLetter && ctx.lastCallStrain == kDiamondLetter &&
        holdsFourCardMajor() && g.combinedPoints >= 19 && partnerIsPassedHand() &&
        lhoIsPassedHand() && rhoIsPassedHand()) {
        const ThirdCallRoute route = doubleWithoutMark(ctx);
        saveCallF();
        return route;
    }
    // 9, third case: a good six-card suit of our own: bid it, jumping with 16 HCP or a
    // seven-card suit with the tricks for it.
    if (ctx.callSuitLength < 4 && longest >= 6 && goodLongSuit) {
        ctx.strain = ctx.longestStrain;
        const bool jump = g.callLevel == '1' &&
                          (g.bidderHcp >= 16 || (g.bidderHcp == 15 && longest >= 7) ||
                           (longest >= 7 && g.combinedPoints >= 16 &&
                            playingTricksLongSuit() + longest >= 10));
        if (jump) {
            setOurJumpBid();
            g.newBidLevel = '3';
        } else {
            g.newBidLevel = '1';
        }
        ctx.decided = 1;
        return ThirdCallRoute::NextBlock;
    }
    // 9, fourth case: 16 HCP without support for partner's call: a new suit, else redouble.
    if (g.bidderHcp >= 16 && ctx.callSuitLength <= 3 && ctx.lastCallMark == partnerLetter()) {
        const char newSuit = unbidSuitFiveOrGoodFourExcept();
        if (newSuit == kNoStrain) {
            const ThirdCallRoute route = doubleWithoutMark(ctx);
            saveCallD();
            return route;
        }
        ctx.decide(newSuit);
        return ThirdCallRoute::NextBlock;
    }
    // 9, last case: their support double of partner's three-level call over their own doubled
    // bid: pass.
    if (ctx.lastCallStrain != kNoStrain && ctx.theirBidder != kDoubledMark &&
        ctx.theirSavedBidder == kDoubledMark && ctx.ourSuit != kNoStrain &&
        g.auctionCharB != kUnset && g.callBidder == kDoubledMark && g.callLevel == '3' &&
        !anOpponentHasDoubled() && theirConvention("mySupportDbF")) {
        return passAtOnce();
    }
    // Our minor after our side's jump, their three-level call doubled, a minimum: pass.
    if (isMinorLetter(ctx.ourSuit) && ctx.theirBidder != kUnset && ctx.theirStrain == kUnset &&
        ctx.theirSavedBidder == kDoubledMark && ctx.theirSavedLevel == '3' &&
        ourSideMadeJumpBid() && g.combinedPoints <= 15) {
        return passAtOnce();
    }
    // Partner called, or we hold 16 points: the Acol rules in competition make the call, unless
    // our three-level minor was doubled after their weak jump overcall and we hold a minimum.
    const bool minimumOverTheirWeakJump =
        isMinorLetter(ctx.ourSuit) && g.combinedPoints <= 14 && ctx.lastCallLevel == '3' &&
        g.auctionCharB == kUnset && ctx.theirSavedBidder == kDoubledMark &&
        ctx.ourSuit == ctx.theirSavedStrain && anOpponentMadeJumpShift() &&
        theirSeatMark() != kUnset && g.weakJumpOvercallLetter() != kUnset;
    if ((ctx.lastCallStrain != kNoStrain || g.bidderPoints >= 16) && !minimumOverTheirWeakJump) {
        secondCallAcolRules();
        ctx.callMade = 1;
        return ThirdCallRoute::Ended;
    }
    return passAtOnce();
}

// Rules 8 to 11: their double of our side's last call. Rules 8 to 10 run when no rule kept the
// contract, we did not make the last double ourselves, they have bid, their last call doubles
// ours, the call being recorded is a double and we are not in an uncontested inverted-minor
// auction; rule 11 runs when they do not.
ThirdCallRoute theirDoubleOfOurLastCall(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool theyDoubledUs = !g.keepContractMark && g.doublerLetter != g.actingLetter &&
                               theirSideBidFlag() && theirLastCallDoublesOurs() &&
                               g.doubleCallMark && !zelInvertedMinorApplies();
    if (!theyDoubledUs) {
        // Rule 11: partner passed our two-over-one in competition: raise our bid with four
        // cards of it, or three of a major.
        if (ctx.ourBidCaller == partnerLetter() && g.callLevel < '4' && theirSideBidFlag() &&
            ctx.lastCallStrain == kNoStrain && ourSideMadeTwoOverOne() &&
            (ctx.bidSuitLength >= 4 ||
             (ctx.bidSuitLength == 3 && majorOrNotrump(ctx.ourBidStrain)))) {
            raiseAndDecide(ctx, '1', ctx.ourBidStrain);
        }
        return ThirdCallRoute::NextBlock;
    }
    // Rule 8: their bid over a passed left-hand opponent's double: pass, unless their double of
    // partner's notrump answered our opening.
    const bool theirStrainNamed =
        namesStrain(ctx.theirStrain);
    if (ctx.theirBidder != kDoubledMark && theirStrainNamed && lhoIsPassedHand() &&
        !(ctx.theirSavedBidder == kDoubledMark && ctx.lastCallStrain == kNotrumpLetter &&
          weOpened())) {
        return passAtOnce();
    }
    const char secondLongSuit = firstOtherSuitWithTen();
    // Rule 9: no suit of six, or no second suit of five.
    if (ctx.longestLength < 6 || secondLongSuit == '0') return withoutTwoLongSuits(ctx);
    // Rule 10: a six-card suit and a second suit of five: the second suit, the jump shift with
    // 16 points at the one level.
    ctx.strain = secondLongSuit;
    if (g.bidderPoints >= 16 && g.callLevel == '1') {
        setJumpShift(secondLongSuit);
        g.newBidLevel = '3';
    }
    ctx.decided = 1;
    return ThirdCallRoute::NextBlock;
}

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
    // Rules 1 to 6.
    if (!ctx.decided && ourSuitAfterTheirDouble(ctx) == ThirdCallRoute::Ended) {
        return ThirdCallRoute::Ended;
    }
    // Rule 7, whether or not a rule has decided.
    if (overPartnersShownSuit(ctx) == ThirdCallRoute::Ended) return ThirdCallRoute::Ended;
    if (ctx.decided) return ThirdCallRoute::NextBlock;
    // Rules 8 to 11.
    if (theirDoubleOfOurLastCall(ctx) == ThirdCallRoute::Ended) return ThirdCallRoute::Ended;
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
