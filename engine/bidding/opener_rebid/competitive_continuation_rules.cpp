// The competitive continuations of the third call: partner's bid of their suit, partner's
// calls over their notrump and three-level bids, the positions after partner's pass, and after
// partner's double. A rule that chooses a call mostly makes it at once and ends with the local
// ending; many hand the call to the continuation rules of the later auction. Every position no
// rule takes goes to the Lebensohl continuations.

#include <cstdint>

#include "engine/bidding/continuations/lebensohl_rules.h"
#include "engine/bidding/continuations/splinters_continuation.h"
#include "engine/bidding/continuations/third_call_slam_competitive.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/opener_rebid/third_call_late_blocks.h"
#include "engine/bidding/opener_rebid/third_call_phrases.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

// The call made at once, after partner's pass, kept as our saved call E.
ThirdCallRoute callKeptAsSavedE(ThirdCallContext& ctx, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    ctx.strain = strain;
    makeCall(strain);
    saveCallE();
    return localEnding(ctx);
}

// A pass, then the local ending.
ThirdCallRoute passWithLocalEnding(const ThirdCallContext& ctx) {
    passAtOnce();
    return localEnding(ctx);
}

// Raise our suit to `strain` and bid it at once at the cheapest level.
ThirdCallRoute raiseAndCall(ThirdCallContext& ctx, char strain) {
    raiseOurHighestSuitBid(strain);
    sharedGlobal().newBidLevel = '1';
    return callWithLocalEnding(ctx, strain);
}

// Rule 1: partner bid their suit, or a major over their two-level bid.
void partnerBidTheirSuit(ThirdCallContext& ctx) {
    const char last = ctx.lastCallStrain;
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);
    const bool shared = ctx.longestLength == 0;
    if (ctx.longestLength >= 7 || (ctx.longestLength >= 6 && ctx.callSuitLength <= 1 &&
                                   playingTricksLongSuit() + ctx.longestLength >= 10)) {
        ctx.decide('1', ctx.longestStrain);
        return;
    }
    const bool otherMajorOverMinor =
        ctx.theirLevel == '2' && ctx.longestLength <= 6 && isMinorLetter(ctx.longestStrain) &&
        ourSideFlagF() && !isTheirStrongTwoBid() &&
        ((spades >= 4 && last == kHeartLetter) || (hearts >= 4 && last == kSpadeLetter));
    if (!otherMajorOverMinor && ctx.theirLevel == '2' && ourSideFlagF() &&
        ctx.theirStrain == kDiamondLetter && last == kDiamondLetter && holdsFourCardMajor() &&
        !ourConvention("myBenjF")) {
        ctx.decide('1', hearts < 4 ? kSpadeLetter : kHeartLetter);
        return;
    }
    const bool otherMajorWithLength =
        !isMinorLetter(ctx.longestStrain) && ourSideFlagF() && last == ctx.theirStrain &&
        !isTheirStrongTwoBid() &&
        (spades >= 5 || (spades >= 4 && shared && last == kHeartLetter) || hearts >= 5 ||
         (hearts >= 4 && shared && last == kSpadeLetter));
    if (otherMajorOverMinor || otherMajorWithLength) {
        raiseAndDecide(ctx, '1', last == kHeartLetter ? kSpadeLetter : kHeartLetter);
        return;
    }
    ctx.decide('1', lengthOfSuit(kDiamonds) > lengthOfSuit(kClubs) ? kDiamondLetter : kClubLetter);
}

// Rules 1 to 5: partner bid their suit or a major over their two-level bid, and partner's
// pass at a high level.
ThirdCallRoute partnersSuitOverTheirBid(ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const char last = ctx.lastCallStrain;
    // Rule 1: partner's call in their suit: our long suit, the other major, or a minor.
    if (((last == kHeartLetter && ctx.theirLevel == '4') ||
         (ctx.theirLevel == '3' && isMajorLetter(last)) ||
         (ctx.theirLevel == '2' && ourSideFlagF() && ctx.theirStrain != kClubLetter &&
          !(ctx.theirStrain == kDiamondLetter && ourConvention("myBenjF")))) &&
        last == ctx.theirStrain && g.auctionCharB == kUnset && ourSideBidFlag() &&
        !partnerHasDoubled()) {
        partnerBidTheirSuit(ctx);
        return ThirdCallRoute::WeakTwoAndNotrump;
    }
    // Rule 2: partner's high-level bid, our singleton in it and extra values: our own suit.
    if (g.callLevel > '3' && last != ctx.theirStrain && theirHighBidUnmarked() &&
        ctx.ourBidCaller == g.actingLetter && theirHighestSuitBid() != kNoStrain &&
        g.callLevel < '6' && g.bidderExtraPoints > 2 && g.callBidder == partner &&
        ctx.callSuitLength < 2) {
        char strain = ctx.strain;
        if (ctx.longestLength != 0) {
            strain = ctx.longestStrain;
        } else if (ctx.twinSuit != '0') {
            const char u = unbidSuitFiveOrGoodFourExcept();
            strain = ctx.twinSuit == ctx.theirStrain || u <= ctx.twinSuit ? u : ctx.twinSuit;
        }
        // No suit to name leaves the rule without a call to make.
        if (namesStrain(strain)) {
            ctx.decide('1', strain);
            return ThirdCallRoute::WeakTwoAndNotrump;
        }
    }
    // Rule 3: partner's five-level bid outside their suit: pass.
    if (g.callLevel > '4' && last != ctx.theirStrain) return passAtOnce();
    // Rule 4: partner's jump shift and no fit: notrump.
    if (partnerMadeJumpShift() && !ourSideBidFlag() && ctx.callSuitLength < 3 && !ourSideFlagF() &&
        (g.redoublerLetter != kUnset || ctx.theirSavedStrain == kUnset) && g.bidderPoints >= 6 &&
        (ctx.longestLength < 7 || ctx.longestStrain == ctx.theirStrain)) {
        ctx.decide('1', kNotrumpLetter);
        return ThirdCallRoute::WeakTwoAndNotrump;
    }
    // Rule 5: partner passed: pass a game; a five-card major of our own below game.
    if (last == kNoStrain) {
        if (isGameContract()) return passAtOnce();
        if (g.auctionCharB == partner &&
            (g.callLevel < '4' || (g.callLevel == '4' && ctx.theirSavedStrain < kSpadeLetter))) {
            const bool hearts = lengthOfSuit(kHearts) >= 5 && ctx.ourBidStrain != kHeartLetter &&
                                ctx.theirStrain != kHeartLetter;
            if (lengthOfSuit(kSpades) >= 5 && ctx.ourBidStrain != kSpadeLetter &&
                ctx.theirStrain != kSpadeLetter) {
                ctx.decide('1', hearts ? kHeartLetter : kSpadeLetter);
                return ThirdCallRoute::WeakTwoAndNotrump;
            }
            if (hearts) {
                ctx.decide('1', kHeartLetter);
                return ThirdCallRoute::WeakTwoAndNotrump;
            }
        }
    }
    return ThirdCallRoute::NextBlock;
}

// Rules 6 to 13: partner's calls over their notrump and three-level bids.
ThirdCallRoute overTheirNotrumpAndThreeLevel(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const char last = ctx.lastCallStrain;
    const bool partnersCall = ctx.lastCallMark == partner;
    const bool overTheirNotrump =
        partnersCall && ctx.theirStrain == kNotrumpLetter && g.auctionFlagB;
    // Rule 6: partner's suit over their notrump, four cards with the queen third: raise.
    if (overTheirNotrump && g.combinedPoints >= 17 &&
        ((g.callLevel <= '2' && ctx.callSuitLength >= 4) ||
         (g.callLevel == '3' && g.callStrain < last && ctx.callSuitLength >= 4)) &&
        workRank(g.curSuit, 3) == kQueen) {
        ctx.decided = 1;
        raiseOurHighestSuitBid(last);
        return callWithLocalEnding(ctx, last);
    }
    // Rule 7: otherwise below 22 points over their notrump: pass.
    if (overTheirNotrump && g.combinedPoints < 22) return passAtOnce();
    // Rule 8: partner's call over their three-level bid: the rebid rules over it make the call.
    if (partnersCall && g.continuationChar == kUnset && ctx.theirLevel == '3') {
        thirdCallSlamAndCompetitiveRules();
        return localEnding(ctx);
    }
    // Rule 9: partner's minor over their major or notrump and 19-20 HCP: the unbid major,
    // or partner's minor with four cards.
    if (g.callBidder == partner && g.callLevel < '5' && ourSideBidFlag() && ourSideFlagF() &&
        weOpened() && majorOrNotrump(ctx.theirStrain) && isMinorLetter(last) &&
        (g.bidderHcp == 19 || g.bidderHcp == 20)) {
        char strain = last;
        if (ctx.callSuitLength < 4) {
            strain = ctx.theirStrain == kSpadeLetter ? kHeartLetter : kSpadeLetter;
        } else {
            raiseOurHighestSuitBid(last);
        }
        ctx.decided = 1;
        g.newBidLevel = '1';
        return callWithLocalEnding(ctx, strain);
    }
    // Rule 10: a balanced 22 with every suit stopped over partner's call: 3NT.
    if (g.bidderHcp >= 22 && ctx.theirSavedStrain != kUnset &&
        ctx.theirSavedBidder != kDoubledMark &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < kNotrumpLetter)) &&
        partnersCall && g.continuationChar == kUnset && isBalanced() && ctx.kind == 3 &&
        ctx.stoppedCount == 4 && ourConvention("myMichaelsCueBF")) {
        ctx.decided = 1;
        g.newBidLevel = '3';
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        return callWithLocalEnding(ctx, kNotrumpLetter);
    }
    // Rule 11: 22 HCP otherwise: the cue bid of their suit, forcing to game. Their last bid
    // must name a suit: with none on record (only their doubles and notrump) there is no cue.
    if (g.bidderHcp >= 22 && isSuitLetter(ctx.theirStrain) && g.callLevel < '3' &&
        partnersCall && g.continuationChar == kUnset && ourConvention("myMichaelsCueBF")) {
        ctx.decided = 1;
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return callWithLocalEnding(ctx, ctx.theirStrain);
    }
    // Rule 12: a redouble and their double in the auction, below 19 HCP: pass.
    if (partnersCall && g.continuationChar == kUnset && g.bidderHcp < 19 &&
        g.redoublerLetter != kUnset && anOpponentHasDoubled()) {
        return passAtOnce();
    }
    // Rule 13: partner's other calls: the continuation rules with splinters make the call.
    if (partnersCall && g.continuationChar == kUnset) {
        continuationRulesWithSplinters();
        return localEnding(ctx);
    }
    return ThirdCallRoute::NextBlock;
}

// Rule 20: their weak two doubled by partner: three cards in the cheapest unbid suit pair.
ThirdCallRoute answerPartnersDoubleOfTheirWeakTwo(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    char strain = kNoStrain;
    if (ctx.theirStrain < kHeartLetter) {
        const std::int32_t spades = lengthOfSuit(kSpades);
        const std::int32_t hearts = lengthOfSuit(kHearts);
        if (spades >= 3 && spades >= hearts) {
            strain = kSpadeLetter;
        } else if (hearts >= 3 && hearts > spades) {
            strain = kHeartLetter;
        }
    } else {
        const std::int32_t clubs = lengthOfSuit(kClubs);
        const std::int32_t diamonds = lengthOfSuit(kDiamonds);
        if (clubs >= 3 && clubs > diamonds) {
            strain = kClubLetter;
        } else if (diamonds >= 3 && diamonds > clubs) {
            strain = kDiamondLetter;
        } else if (clubs >= 3 && clubs == diamonds) {
            // Equal minors: the weaker one, by high-card points; curSuit is left at clubs.
            g.curSuit = kDiamonds;
            const std::int32_t diamondPoints = suitHcp();
            g.curSuit = kClubs;
            strain = suitHcp() <= diamondPoints ? kClubLetter : kDiamondLetter;
        }
    }
    if (strain == kNoStrain) return passAtOnce();
    return raiseAndCall(ctx, strain);
}

// Rules 14 to 20: after partner's pass.
ThirdCallRoute afterPartnersPass(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const char last = ctx.lastCallStrain;
    const bool opponentsCall = g.callBidder != g.actingLetter && g.callBidder != partner;
    // Rule 14: our own bid passed back by partner: pass.
    if (ctx.savedCaller == g.actingLetter && g.continuationChar == partner && last == kNoStrain &&
        ctx.ourBidCaller == g.actingLetter && ctx.ourBidLevel == kUnset) {
        return passAtOnce();
    }
    // Rule 15: a passed partner, their three-level bid and 19 points: a two-suiter's good
    // suit, or the double with four of the other major.
    if (!g.levelBasic && partnerIsPassedHand() && theirSeatMark() != kUnset && g.callLevel == '3' &&
        opponentsCall && g.bidderPoints >= 19 && last == kNoStrain && ourSideBidFlag()) {
        const char good = unbidMajorOrGoodSuit();
        if ((ctx.twinSuit != '0' || twoSuiterBidSuit() != '0') && good != kNoStrain) {
            g.newBidLevel = '1';
            g.auctionFlagE = 1;
            return callWithLocalEnding(ctx, good);
        }
        if ((lengthOfSuit(kSpades) >= 4 && ctx.theirRecordedStrain == kHeartLetter) ||
            (lengthOfSuit(kHearts) >= 4 && ctx.theirRecordedStrain == kSpadeLetter)) {
            copyBidFlagToOurSide();
            doubleWithoutMark(ctx);
            saveCallF();
            return ThirdCallRoute::Ended;
        }
    }
    // Rule 16: partner's double after a passed hand of his, their call below game: the
    // continuation rules with splinters make the call.
    if (ctx.theirSavedStrain != kUnset && partnerIsPassedHand() && !isPassedHand() &&
        g.callLevel < '4' && opponentsCall && partnerHasDoubled()) {
        continuationRulesWithSplinters();
        return localEnding(ctx);
    }
    // Rule 17: partner passed their bid below game, our call the one before, no strong hand:
    // the Lebensohl continuations make the call.
    if (last == kNoStrain && g.callLevel < '4' && g.callBidder != partner &&
        g.callBidder != g.actingLetter && g.continuationChar == partner &&
        ctx.savedCaller == g.actingLetter &&
        g.bidderPoints + shortnessPointsAgainstTheirSuits() < 21) {
        lebensohlRules();
        return localEnding(ctx);
    }
    // Rule 18: partner's hearts over their diamonds after partner's opening: a major.
    if (g.callBidder == partner && g.callLevel < '4' && ourSideBidFlag() && partnerOpened() &&
        ourSideFlagF() && ctx.theirStrain == kDiamondLetter &&
        theirHighestSuitBid() == kDiamondLetter && last == kHeartLetter) {
        const std::int32_t spades = lengthOfSuit(kSpades);
        const std::int32_t hearts = lengthOfSuit(kHearts);
        if (spades >= hearts && spades >= 3) return raiseAndCall(ctx, kSpadeLetter);
        if (hearts > spades && hearts >= 3) return raiseAndCall(ctx, kHeartLetter);
        return passAtOnce();
    }
    // Rule 19: our own bid passed round: a six-card suit with 9 points.
    if (g.auctionCharB == g.actingLetter && last == kNoStrain && ctx.longestLength >= 6 &&
        g.bidderPoints >= 9 &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < ctx.longestStrain)) &&
        g.callBidder != g.auctionCharB) {
        g.newBidLevel = '1';
        return callWithLocalEnding(ctx, ctx.longestStrain);
    }
    // Rule 20: partner's double of their weak two answered at the Advanced level.
    if (g.levelAdvanced && ourConvention("myTwoWeakBidF") && ctx.ourBidCaller == g.actingLetter &&
        g.callLevel <= '3' && theirHighestSuitBid() != kNoStrain &&
        ctx.lastCallMark == kDoubledMark && g.doubleCallMark && g.doublerLetter == partner &&
        g.auctionCharB != partner) {
        return answerPartnersDoubleOfTheirWeakTwo(ctx);
    }
    return ThirdCallRoute::NextBlock;
}

// Rules 21 to 32: after partner's double.
ThirdCallRoute afterPartnersDouble(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const char last = ctx.lastCallStrain;
    // Rule 21: a passed hand answering partner's double of their bid: the continuations with
    // doubles make the call.
    if (g.callLevel < '4' && ctx.lastCallMark == kDoubledMark && isPassedHand() &&
        g.continuationChar == kUnset && ctx.ourBidCaller == partner &&
        isStrainChar(ctx.ourBidStrain) && (g.callBidder == kDoubledMark || g.bidderHcp >= 6)) {
        return doublesContinuationKeptAsSavedD(ctx);
    }
    // Rule 22: a passed hand back after partner's bid of their suit: as rule 21.
    if (g.callLevel <= '3' &&
        (last == ctx.theirRecordedStrain || last == ctx.theirStrain) &&
        ctx.lastCallMark == ctx.ourBidCaller && isPassedHand() &&
        g.continuationChar == g.actingLetter && ctx.ourBidCaller == partner &&
        ctx.ourBidStrain == kUnset) {
        return doublesContinuationKeptAsSavedD(ctx);
    }
    const bool passedHandAfterPartnersCall =
        ctx.lastCallMark == ctx.ourBidCaller && isPassedHand() &&
        g.continuationChar == g.actingLetter && ctx.ourBidCaller == partner &&
        ctx.ourBidStrain == kUnset;
    // Rule 23: a passed hand after partner's call: raise with four, else pass.
    if (g.callLevel < '4' && passedHandAfterPartnersCall) {
        if ((g.callLevel == '2' || (g.callLevel == '3' && last > g.callStrain)) &&
            ctx.callSuitLength >= 4) {
            raiseOurHighestSuitBid(last);
            return callKeptAsSavedE(ctx, '1', last);
        }
        return passWithLocalEnding(ctx);
    }
    // Rule 24: their Jacoby transfer over their notrump and 20 HCP: double.
    if (last == kNoStrain && g.auctionCharB == kUnset && g.callStrain == kNotrumpLetter &&
        g.bidderHcp >= 20 && checkTheirJacobyTransfer(true)) {
        return doubleAtOnce(ctx);
    }
    // Rule 25: their intermediate-overcall style, their 1NT over our bid, balanced 13: 3NT.
    const bool ourBidPassedRound = g.auctionCharB == g.actingLetter && last == kNoStrain;
    if (ourBidPassedRound && g.bidderHcp >= 13 && g.callLevel == '1' &&
        g.callStrain == kNotrumpLetter && g.callBidder != g.auctionCharB &&
        checkTheirJacobyTransfer(true) && isBalanced() && theirConvention("myint_OvercallF")) {
        return callKeptAsSavedE(ctx, '3', kNotrumpLetter);
    }
    // Rule 26: our bid passed round: the twin suit, or a good unbid suit, above their call.
    if (ourBidPassedRound && g.callBidder != g.actingLetter) {
        const char twin = ctx.twinSuit;
        const char v = unbidSuitFiveOrGoodFour();
        const bool twinFits = twin != ctx.theirSavedStrain && twin != ctx.theirStrain &&
                              twin != '0' &&
                              (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < twin));
        const bool goodSuitFits =
            v != kNoStrain && (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < v));
        if (twinFits || goodSuitFits) return callKeptAsSavedE(ctx, '1', twinFits ? twin : v);
    }
    // Rule 27: our own call, partner's double of their bid, no suit of ours on record: as
    // rule 21.
    if (ctx.ourBidStrain == kUnset && ctx.ourBidCaller == g.actingLetter &&
        ctx.lastCallMark == kDoubledMark && !partnerHasDoubled() &&
        g.callBidder != kRedoubledMark) {
        return doublesContinuationKeptAsSavedD(ctx);
    }
    // Rule 28: their jump to three over our passed-round bid, four of our suit: double.
    if (g.callLevel == '3' && g.auctionCharB == g.actingLetter && theirSideMadeJumpBid() &&
        last == kNoStrain && g.bidderHcp >= 10 && lengthOf(ctx.ourBidStrain) >= 4) {
        recordDouble();
        recordDoubleOrRedouble();
        finishCallBookkeeping();
        saveCallE();
        ctx.callMade = 1;
        return localEnding(ctx);
    }
    // Rule 29: our notrump, their bid by the same opponent as before, 19 HCP: the
    // continuation rules with splinters make the call.
    if (ctx.theirSavedBidder == ctx.theirBidder && last == kNoStrain &&
        ourSavedCallA(kCallStrain) == kNotrumpLetter && !isPassedHand() && g.callLevel < '4' &&
        g.callBidder != partner && g.callBidder != g.actingLetter && g.bidderHcp >= 19) {
        continuationRulesWithSplinters();
        return localEnding(ctx);
    }
    // Rule 30: partner doubled again above the two level: pass.
    if (ctx.lastCallLevel > '2' && ctx.lastCallMark == kDoubledMark && partnerHasDoubled()) {
        return passWithLocalEnding(ctx);
    }
    // Rule 31: their minor redoubled back to us after partner's double: a major.
    if (ctx.theirStrain == ctx.theirSavedStrain && ctx.theirSavedStrain < kHeartLetter &&
        ctx.lastCallMark == kDoubledMark && !isPassedHand() && g.callLevel < '4' &&
        g.callBidder == kRedoubledMark && g.auctionCharB == kUnset) {
        const std::int32_t hearts = lengthOfSuit(kHearts);
        const char major =
            hearts >= 4 && lengthOfSuit(kSpades) >= hearts ? kHeartLetter : kSpadeLetter;
        return callWithLocalEnding(ctx, major);
    }
    // Rule 32: partner's double of their four-level minor over our one-level opening: as
    // rule 21.
    if (g.callLevel == '4' && isMinorLetter(g.callStrain) && g.callBidder == kDoubledMark &&
        !isPassedHand() && g.continuationChar == kUnset && ctx.ourBidCaller == g.actingLetter &&
        ctx.ourBidLevel == '1' && ctx.lastCallMark == kDoubledMark) {
        return doublesContinuationKeptAsSavedD(ctx);
    }
    // Rule 33: every other position: the Lebensohl continuations make the call.
    lebensohlRules();
    return localEnding(ctx);
}

}  // namespace

ThirdCallRoute competitiveContinuationRules(ThirdCallContext& ctx) {
    ThirdCallRoute route = partnersSuitOverTheirBid(ctx);
    if (route != ThirdCallRoute::NextBlock) return route;
    route = overTheirNotrumpAndThreeLevel(ctx);
    if (route != ThirdCallRoute::NextBlock) return route;
    route = afterPartnersPass(ctx);
    if (route != ThirdCallRoute::NextBlock) return route;
    return afterPartnersDouble(ctx);
}
