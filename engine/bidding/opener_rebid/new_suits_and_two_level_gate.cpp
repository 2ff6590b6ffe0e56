// The second block of the third call's main cascade: notrump with a minor after partner's 2NT,
// new suits, reverses and jump shifts with strong hands, a long suit after their two-level call,
// and the rules behind the two-level gate.

#include <cstdint>

#include "engine/bidding/competitive_support/competitive_bid_double.h"
#include "engine/bidding/opener_rebid/third_call_early_blocks.h"
#include "engine/bidding/opener_rebid/third_call_phrases.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// A reverse: partner is told the meaning, with the alert, and a two-level reverse marks a
// strong hand.
void markReverse() {
    AGlobal& g = sharedGlobal();
    g.userCallMeaningA = 1;
    raiseAlert(g.alertReverse, kAlertReverseBid);
}

// A jump shift into `suit` at the three level: game forcing, a strong hand.
void jumpShiftToThree(char suit) {
    sharedGlobal().newBidLevel = '3';
    setJumpShift(suit);
    setOurSideGameForcing(1);
    setOurSideFlagB();
}

// Rule 2's level for the new suit u (the strain may become the long major in 2c).
void newSuitLevel(ThirdCallContext& ctx, char u) {
    AGlobal& g = sharedGlobal();
    // 2a: two voids and an opening hand, uncontested: a game-forcing jump shift.
    if (ctx.theirBidder == kUnset && g.bidderHcp >= 13 && hasTwoVoids()) {
        setJumpShift(u);
        setOurSideGameForcing(1);
        g.newBidLevel = levelAboveCall(u < g.callStrain ? 2 : 1);
        return;
    }
    // 2b: a reverse with 17 points, at the level left. Over partner's one-level call only a suit
    //     ranking below his is a reverse; a suit above it is still bid at the one level.
    if ((g.callLevel == '2' || (g.callLevel == '1' && u < g.callStrain)) &&
        ctx.ourBidLevel == '1' && ctx.ourBidStrain < u && g.bidderPoints >= 17) {
        markReverse();
        if (g.callLevel == '2') setOurSideFlagB();
        return;
    }
    // 2c: after partner's 1NT, a good six-card major with a minor beside it: game in the major.
    if (ctx.lastCallStrain == kNotrumpLetter && ctx.lastCallLevel == '1' &&
        g.combinedPoints >= 19 && g.combinedPoints <= 22 && ctx.longestLength >= 6 &&
        workRank(ctx.longestSuit, 4) >= kTen && isMinorLetter(u) &&
        isMajorLetter(ctx.longestStrain)) {
        g.newBidLevel = '4';
        ctx.strain = ctx.longestStrain;
        return;
    }
    // 2d: 19 HCP, or 16 with a void and 19 points: the jump shift below our suit.
    if ((g.bidderHcp >= 19 || (g.bidderHcp >= 16 && g.combinedPoints >= 19 && hasVoid())) &&
        g.callLevel == '1' && ctx.ourBidStrain > u) {
        jumpShiftToThree(u);
        return;
    }
    // 2e: over partner's 1NT, a freak with a long major and the aces: the jump shift.
    if (g.callLevel == '1' && g.callStrain == kNotrumpLetter && g.combinedPoints >= 24 &&
        (hasTwoVoids() || (hasVoid() && hasSingleton())) && aceCount() >= 2 &&
        ctx.longestLength >= 7 && isMajorLetter(ctx.longestStrain) &&
        workRank(ctx.longestSuit, 2) == kKing && ctx.theirBidder == kUnset &&
        !ourConvention("myForcing1NTF")) {
        jumpShiftToThree(u);
        return;
    }
    // 2f: 19 points and a suit above our first: the reverse of a strong hand.
    if (g.combinedPoints >= 19 && ctx.ourBidStrain < u &&
        (g.callLevel != '1' || u <= g.callStrain)) {
        markReverse();
        setOurSideFlagB();
        return;
    }
    // 2g: 19 HCP: a game-forcing jump shift where it is still cheap, else the cheapest bid.
    if (g.bidderHcp >= 19) {
        if ((g.callLevel < '2' || (g.callLevel < '4' && g.callStrain != kNotrumpLetter)) &&
            !partnerMadeJumpShift() &&
            (ctx.ourBidStrain == kSpadeLetter || ctx.ourBidStrain == kNotrumpLetter ||
             ctx.lastCallStrain != kSpadeLetter || ctx.lastCallLevel != '1')) {
            setJumpShift(u);
            setOurSideGameForcing(1);
            const bool oneStep =
                ctx.ourBidStrain <= u &&
                (g.callStrain <= u || g.callBidder == partnerLetter() ||
                 g.callBidder == kDoubledMark);
            g.newBidLevel = levelAboveCall(oneStep ? 1 : 2);
        } else {
            g.newBidLevel = '1';
        }
    }
}

// Rule 3's level for our long suit after their two-level saved call.
char longSuitAfterTheirTwoLevel(const ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t tricks = playingTricksLongSuit() + ctx.longestLength;
    const bool noSuit = ctx.ourSuit == kNoStrain;
    if (noSuit && ctx.ourBidCaller == partnerLetter() && ctx.longestLength >= 7 && tricks >= 11 &&
        g.callLevel == '2') {
        return '5';
    }
    if (g.callLevel == '2' &&
        ((!noSuit && g.combinedPoints >= 19) ||
         (noSuit && ctx.ourBidCaller == partnerLetter() && tricks >= 10))) {
        setOurJumpBid();
        return '4';
    }
    if (g.combinedPoints >= 19 && ctx.lastCallStrain == kNotrumpLetter &&
        ctx.lastCallLevel == '1' && noSuit && ctx.ourBidCaller == g.actingLetter && tricks >= 9 &&
        (g.callLevel == '2' || (g.callLevel == '3' && ctx.longestStrain > g.callStrain))) {
        setOurJumpBid();
        return '3';
    }
    return '1';
}

// Rules 1 to 3, before the gate.
void beforeTheGate(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char u = unbidSuitFiveOrGoodFourExcept();
    // Rule 1: partner's 2NT over our opening, a flat hand with a minor and 15 points: 3NT.
    if (ctx.lastCallStrain == kNotrumpLetter && ctx.lastCallLevel == '2' && g.levelAdvanced &&
        (ctx.longestSuit == kClubs || ctx.longestSuit == kDiamonds) && weOpened() &&
        ctx.ourSuit == kNoStrain && g.callLevel < '3' && !hasVoid() && ctx.longestLength < 7 &&
        (g.bidderPoints >= 15 || (g.bidderPoints == 14 && notFour333() == 0))) {
        ctx.decide('1', kNotrumpLetter);
        return;
    }
    // Rule 2: 18 points, two suits and a new suit to show, uncontested.
    if (ctx.ourSuit == kNoStrain && !theirSideFlagFBit() && !ourStrongOpeningMark() &&
        g.auctionCharB != partnerLetter() && ctx.lastCallMark == partnerLetter() &&
        !ourSideMadeTwoOverOne() && !isGameContract() && !g.auctionFlagD &&
        theirHighestSuitBid() == kNoStrain && g.combinedPoints >= 18 && twoSuiterBidSuit() != '0' &&
        u != kNoStrain && u != ctx.lastCallStrain) {
        ctx.strain = u;
        newSuitLevel(ctx, u);
        ctx.decided = 1;
        return;
    }
    // Rule 3: a six-card suit of our own after their two-level saved call.
    if (g.auctionCharB != partnerLetter() && !g.auctionFlagD && ctx.longestLength >= 6 &&
        theirHighestSuitBid() == kNoStrain && ctx.theirSavedLevel == '2' && g.callLevel == '2' &&
        ((ctx.theirSavedStrain < ctx.ourBidStrain && ourSeatMark() == kUnset) ||
         g.bidderPoints >= 16) &&
        ctx.longestStrain != ctx.theirStrain && ctx.longestStrain != ctx.theirSavedStrain) {
        g.newBidLevel = longSuitAfterTheirTwoLevel(ctx);
        ctx.decide(ctx.longestStrain);
    }
}

// The gate to the two-level rules: open for a side that plays two-level openings, with a
// minimum or partner's pass behind its bid.
ThirdCallRoute twoLevelGate(const ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    if (g.auctionCharC == g.actingLetter ||
        (ourSideFlagB() && (g.callBidder == partner || g.callBidder == g.actingLetter)) ||
        ourSideMadeTwoOverOne() || g.auctionFlagD || ctx.ourBidLevel == kUnset) {
        return ThirdCallRoute::AfterPartnersDouble;
    }
    const bool twosPlayed = (ourConvention("myTwoWeakBidF") && !theirSideFlagFBit()) ||
                            ourConvention("myTwoStrongBidF");
    const bool minimum = (bidderSideFlag() && lhoPassCountPositive()) || g.bidderPoints < 13;
    return twosPlayed && minimum ? ThirdCallRoute::NextBlock : ThirdCallRoute::AfterPartnersDouble;
}

// A long suit headed by the king with the jack or better second.
bool goodLongSuit(const ThirdCallContext& ctx) {
    return workRank(ctx.longestSuit, 2) >= kJack && workRank(ctx.longestSuit, 1) >= kKing;
}

// Rules 4 to 15, behind the open gate.
ThirdCallRoute behindTheGate(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    // Rule 4: their five-level bid: the penalty double when our tricks beat it.
    if (g.callLevel > '4' && (!weOpened() || ctx.ourBidStrain != ctx.theirSavedStrain)) {
        doubleTheirCompetitiveBid(ctx.decided);
        if (ctx.decided) {
            finishCallBookkeeping();
            ctx.callMade = 1;
            return ThirdCallRoute::Ended;
        }
    }
    // Rule 5: their weak two in clubs over our side's pass: pass.
    if (ourSideFlagF() && theirConvention("myTwoWeakBidF") && ctx.theirStrain == kClubLetter &&
        ctx.ourSuit == kNoStrain) {
        return passAtOnce();
    }
    // Rule 6: partner's 3NT over our three-level minor: pass.
    if (ourSeatMark() == kUnset && g.callLevel == '3' && ctx.ourBidLevel == '3' &&
        ctx.lastCallStrain == kNotrumpLetter && ctx.lastCallLevel == '3' &&
        isMinorLetter(ctx.ourBidStrain)) {
        return passAtOnce();
    }
    // Rule 7: a six-card suit with values after our one-level bid.
    if (!g.levelBasic && ctx.ourBidLevel == '1' && ctx.longestLength >= 6 &&
        ((!isGameContract() && g.bidderPoints >= 9 && ctx.theirRecordedStrain == kUnset) ||
         (g.callLevel == '3' && g.callBidder == partner &&
          ctx.lastCallStrain == kNotrumpLetter && g.bidderPoints >= 11 &&
          ctx.longestSuit != kClubs && goodLongSuit(ctx)))) {
        ctx.decide('1', ctx.longestStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 8: partner's 3NT over our 1C, good clubs and a void: five clubs.
    if (ctx.ourBidLevel == '1' && ctx.ourBidStrain == kClubLetter && ctx.longestLength >= 6 &&
        g.callBidder == partner && ctx.lastCallStrain == kNotrumpLetter &&
        ctx.lastCallLevel == '3' && g.bidderPoints >= 11 && ctx.longestSuit == kClubs &&
        goodLongSuit(ctx) && hasVoid()) {
        ctx.decide('5', ctx.longestStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 9: partner's 1NT and a good six-card suit: the suit.
    if (ctx.longestLength >= 6 && g.callLevel == '1' && ctx.lastCallStrain == kNotrumpLetter &&
        g.bidderPoints >= 10 && goodLongSuit(ctx)) {
        ctx.decide('1', ctx.longestStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 10: partner's game, or our doubled 2NT without 19 points: pass.
    if ((g.callBidder == partner && isGameContract()) ||
        (weOpened() && ctx.ourSuit == kNoStrain && ctx.ourBidStrain == kNotrumpLetter &&
         ctx.ourBidLevel == '2' &&
         (g.callLevel > '3' || (g.callLevel == '3' && ctx.lastCallStrain < g.callStrain)) &&
         g.combinedPoints < 19 && anOpponentHasDoubled())) {
        return passAtOnce();
    }
    // Rule 11: their three- or four-level bid and a fit for partner's strain: raise.
    if (((ctx.theirLevel == '3' &&
          (ourSeatMark() != kUnset || (ctx.ourBidLevel == '3' && ctx.ourSuit == kNoStrain))) ||
         (ctx.theirLevel == '4' && ctx.theirStrain < ctx.lastCallStrain)) &&
        (ctx.callSuitLength >= 4 ||
         (ctx.callSuitLength == 3 && majorOrNotrump(ctx.lastCallStrain) &&
          !ourConvention("myACOLF")))) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        ctx.decide('1', ctx.lastCallStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 12: our notrump raised by a passed partner: pass.
    if (g.callBidder == partner && weOpened() && ctx.ourBidStrain == kNotrumpLetter &&
        g.callLevel > '2' && ctx.ourSuit == kNoStrain && ctx.callSuitLength < 6 &&
        ctx.theirSavedLevel == '1' && partnerIsPassedHand()) {
        return passAtOnce();
    }
    // Rule 13: four cards of partner's major in competition, under 16 points: raise.
    if (!isGameContract() && g.combinedPoints < 16 && ctx.lastCallMark != g.actingLetter &&
        ((theirSeatMark() != kUnset && g.callLevel == '2') || (weOpened() && g.callLevel == '3')) &&
        ctx.ourSuit == kNoStrain && ctx.callSuitLength >= 4 && isMajorLetter(ctx.lastCallStrain) &&
        ctx.theirSavedLevel != kUnset && ctx.theirSavedStrain < ctx.lastCallStrain) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        ctx.decide('1', ctx.lastCallStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 14: partner's 1NT and a flat hand with a minor: the jump to 3NT.
    if (g.callLevel == '1' && ctx.lastCallStrain == kNotrumpLetter &&
        ctx.ourBidCaller != g.actingLetter && g.bidderPoints >= 7 && g.bidderPoints <= 15 &&
        !hasVoid() && !hasSingleton() &&
        (ctx.longestSuit == 0 || ctx.longestSuit == kClubs || ctx.longestSuit == kDiamonds)) {
        setOurJumpBid();
        ctx.decide('3', kNotrumpLetter);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 15: partner's 1NT: a good four-card side suit below our first.
    const char f = firstSideSuitWithHonour();
    if (g.callLevel == '1' && ctx.lastCallStrain == kNotrumpLetter && g.bidderPoints < 16 &&
        f != kNoStrain && f < ctx.ourBidStrain) {
        ctx.decide('1', f);
    }
    return ThirdCallRoute::NextBlock;
}

}  // namespace

ThirdCallRoute newSuitsAndTwoLevelGate(ThirdCallContext& ctx) {
    beforeTheGate(ctx);
    if (ctx.decided) return ThirdCallRoute::NextBlock;
    const ThirdCallRoute gate = twoLevelGate(ctx);
    if (gate != ThirdCallRoute::NextBlock) return gate;
    return behindTheGate(ctx);
}
