// The third block of the third call's main cascade, behind the open two-level gate: raises of
// partner's suit and rebids of ours in competition, answers to partner's takeout position,
// the negative double, and new suits after partner's pass.

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opener_rebid/third_call_early_blocks.h"
#include "engine/bidding/opener_rebid/third_call_phrases.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/strong_opening.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// Our side's saved call A: its level and strain.
char savedLevel() {
    return ourSavedCallA(static_cast<std::int32_t>(kCallLevel));
}
char savedStrain() {
    return ourSavedCallA(static_cast<std::int32_t>(kCallStrain));
}

// Rules 6 and 8: partner's strain raised at the cheapest level, the decision kept.
void raisePartnerKeepingDecision(ThirdCallContext& ctx) {
    raiseOurHighestSuitBid(ctx.lastCallStrain);
    sharedGlobal().bidDecidedFlag = 1;
    ctx.decide('1', ctx.lastCallStrain);
}

// Rules 27 and 29: back to our first strain, the jump with 10 points.
void backToOurBidStrain(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (g.combinedPoints >= 10) {
        g.newBidLevel = '3';
        setOurJumpBid();
    }
    raiseAndDecide(ctx, ctx.ourBidStrain);
}

// The current call was made by neither partner, a double nor the acting seat.
bool opponentsPlainCall() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
           g.callBidder != g.actingLetter;
}

// Rules 1 and 2: after partner's pass.
void afterPartnersPass(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.lastCallStrain != kNoStrain) return;
    // Rule 1: our minor after our side's major or notrump: the answer to the takeout position.
    if (g.callBidder != g.actingLetter && isMinorLetter(ctx.ourBidStrain) &&
        theirSeatMark() != kUnset && g.bidderHcp >= 10 && majorOrNotrump(savedStrain()) &&
        ctx.bidSuitLength <= 5 &&
        (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < savedStrain()))) {
        char answer = kNoStrain;
        if (!ourConvention("myACOLF") && !ourConvention("mySupportDbF") &&
            takeoutDoubleResponse(savedStrain(), answer) != 0 && answer != ctx.ourBidStrain) {
            setOurSideFlagB();
            ctx.decide(answer);
            return;
        }
    }
    // Rule 2: five cards of our bid strain after our major or notrump: again, with a jump.
    if (g.callLevel < '3' && g.callBidder != g.actingLetter && majorOrNotrump(savedStrain()) &&
        ctx.bidSuitLength >= 5) {
        if (savedLevel() == '1' && g.callStrain < ctx.ourBidStrain && g.combinedPoints >= 10) {
            g.newBidLevel = '3';
            setOurJumpBid();
        } else {
            g.newBidLevel = '1';
        }
        raiseAndDecide(ctx, ctx.ourBidStrain);
    }
}

// Rules 3 to 16 of the raises and rebids; the route after the block.
ThirdCallRoute raisesAndRebids(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool partnerBid = ctx.lastCallStrain != kNoStrain;
    const bool ourMajor = isMajorLetter(ctx.ourSuit);
    const std::int32_t tricks = playingTricksLongSuit() + ctx.longestLength;
    // Rule 3: 13 points and a fit for partner's new strain: raise, to game with four good cards.
    if (g.combinedPoints >= 13 && ctx.ourSuit == kNoStrain &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callBidder != partner)) &&
        ctx.lastCallStrain != ctx.ourBidStrain &&
        ((majorOrNotrump(ctx.lastCallStrain) && ctx.callSuitLength >= 3 && weOpened()) ||
         ctx.callSuitLength >= 4) &&
        (ctx.lastCallStrain != ctx.theirSavedStrain ||
         ctx.lastCallLevel <= ctx.theirSavedLevel)) {
        if (weOpened() && ctx.callSuitLength >= 4 && workRank(g.curSuit, 3) >= kJack &&
            g.callBidder == partner) {
            g.newBidLevel = '4';
            if (ctx.lastCallLevel == '2') setOurJumpBid();
        } else {
            g.newBidLevel = '1';
        }
        raiseAndDecide(ctx, ctx.lastCallStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 4: partner's takeout position at the one level: the answer above their call.
    char answer = kNoStrain;
    if (ctx.lastCallMark != g.actingLetter && ourSeatMark() == kUnset &&
        ctx.theirRecordedStrain != kUnset && g.callLevel == '1' &&
        takeoutDoubleResponse(ctx.lastCallStrain, answer) != 0 && g.callStrain < answer) {
        ctx.decide('1', answer);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 5: our suit again: an inverted minor raise with 15 points, or a six-card major.
    if (ctx.ourSuit != kNoStrain) {
        if (ourConvention("myZelInvMinorR") &&
            (ctx.callSuitLength >= 5 ||
             (ctx.callSuitLength == 4 && cardOf(ctx.lastCallStrain, 2) >= kQueen)) &&
            g.callLevel == '2' && isMinorLetter(ctx.ourSuit) && g.combinedPoints >= 15) {
            ctx.decide('1', ctx.ourSuit);
            return ThirdCallRoute::NextBlock;
        }
        if (ourMajor && ctx.callSuitLength >= 6 && g.callBidder != partner &&
            g.callBidder != g.actingLetter &&
            (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < ctx.ourSuit)) &&
            g.combinedPoints >= 13) {
            ctx.decide('1', ctx.ourSuit);
            return ThirdCallRoute::NextBlock;
        }
    }
    // Rule 6: our opening and four cards of partner's major or notrump: raise.
    if (!ourSideMadeJumpBid() && !partnerMadeJumpShift() && weOpened() &&
        ctx.ourSuit == kNoStrain && ctx.callSuitLength >= 4 &&
        majorOrNotrump(ctx.lastCallStrain) && g.combinedPoints >= 10 &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < ctx.lastCallStrain)) &&
        ctx.lastCallMark != kDoubledMark) {
        raisePartnerKeepingDecision(ctx);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 7: their three-level bid over our three-level minor, short in partner's strain: ours.
    if (ctx.theirLevel == '3' && theirSeatMark() != kUnset && ctx.ourBidLevel == '3' &&
        isMinorLetter(ctx.ourBidStrain) && ctx.ourSuit == kNoStrain &&
        majorOrNotrump(ctx.lastCallStrain) &&
        (ctx.callSuitLength < 2 || ctx.longestLength >= 9)) {
        g.bidDecidedFlag = 1;
        ctx.decide('1', ctx.ourBidStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 8: our minor and four cards of partner's higher strain over their call: raise.
    if (ctx.callSuitLength >= 4 && g.combinedPoints >= 10 && isMinorLetter(ctx.ourBidStrain) &&
        ctx.ourSuit == kNoStrain && g.callLevel < '3' && g.callBidder != partner &&
        g.callStrain < ctx.lastCallStrain) {
        raisePartnerKeepingDecision(ctx);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 9: after our jump, a long suit with tricks: our suit again.
    if ((weOpened() && ourMajor && ourSideMadeJumpBid() && g.combinedPoints >= 16 &&
         g.callLevel < '5' && ctx.longestLength >= 7 && tricks >= 11) ||
        (ctx.ourSuit != kNoStrain && weOpened() && ourSideMadeJumpBid() &&
         g.combinedPoints >= 16 && ctx.bidSuitLength >= 6 && !isGameContract() &&
         ctx.lastCallStrain < kHeartLetter && tricks >= 9 && hasVoid() &&
         theirHighestSuitBid() != kNoStrain)) {
        ctx.decide(ctx.ourSuit);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 10: after our jump, a minimum or a maximum has said it; or their doubled game
    // against our major: pass.
    if ((weOpened() && ourSideMadeJumpBid() &&
         ((g.combinedPoints < 13 && ourMajor) || g.combinedPoints >= 16)) ||
        (ourMajor && !partnerBid && g.callBidder != g.actingLetter && ctx.bidSuitLength >= 5 &&
         g.callLevel < '5' && shortSomewhere() && isGameContract() &&
         g.callBidder == kDoubledMark && ourSeatMark() != kUnset)) {
        return passAtOnce();
    }
    // Rule 11: our five-card major with shortness and an opening hand after partner's pass.
    if (ourMajor && g.bidderHcp >= 12 && !partnerBid && g.callBidder != g.actingLetter &&
        ctx.bidSuitLength >= 5 && g.callLevel < '5' && shortSomewhere()) {
        g.bidDecidedFlag = 1;
        ctx.decide('1', ctx.ourSuit);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 12: four cards of partner's new strain in competition and 15 points: raise.
    if (ctx.lastCallLevel > '1' && ctx.lastCallStrain != ctx.theirStrain &&
        ctx.callSuitLength >= 4 && theirSeatMark() != kUnset &&
        ctx.lastCallMark != ctx.ourBidCaller &&
        (g.callLevel < '4' ||
         (g.callLevel == '4' && ctx.theirRecordedStrain < ctx.lastCallStrain)) &&
        g.combinedPoints >= 15) {
        raiseAndDecide(ctx, '1', ctx.lastCallStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 13: partner's one-level bid passed round to their three-level call: our long suit.
    if (ctx.ourBidLevel == '1' && !ourConvention("mySupportDbF") && ctx.ourBidCaller == partner &&
        !partnerBid && rhoIsPassedHand() && ctx.longestLength >= 6 && g.callLevel == '3' &&
        ctx.longestStrain > g.callStrain && g.callBidder != g.actingLetter &&
        g.callBidder != partner && g.bidderPoints >= 11) {
        ctx.decide('1', ctx.longestStrain);
        return ThirdCallRoute::AfterPartnersDouble;
    }
    // Rule 14: their four-level bid over partner's suit, a good five cards and shortness: raise.
    if (ctx.theirLevel == '4' && g.combinedPoints >= 16 && ctx.ourBidLevel == '1' &&
        theirSeatMark() != kUnset && ctx.ourSuit == kNoStrain && !partnerBid &&
        cardOf(ctx.ourBidStrain, 2) >= kTen && lengthOf(ctx.ourBidStrain) >= 5 &&
        lengthOf(ctx.theirStrain) <= 1) {
        raiseAndDecide(ctx, '1', ctx.ourBidStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 15: a two-suiter with an unbid five-card suit above their call.
    const char five = unbidFiveCardSuit();
    if (!partnerBid && (twoSuiterBidSuit() != '0' || ctx.twinSuit != '0') &&
        g.callStrain < five && ctx.theirRecordedStrain != kUnset && g.callLevel < '3' &&
        g.combinedPoints >= 13) {
        ctx.decide('1', five);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 16: after a jump, or partner's bid in their suit: the rules after partner's double.
    if (ourSideMadeJumpBid() || partnerMadeJumpShift() ||
        ctx.lastCallStrain == ctx.theirRecordedStrain || ctx.lastCallStrain == ctx.theirStrain) {
        return ThirdCallRoute::AfterPartnersDouble;
    }
    return ThirdCallRoute::NextBlock;
}

// Rules 17 to 21: after partner's pass in competition: the cue bid, long suits, the negative
// double.
ThirdCallRoute competitiveNewSuits(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool partnerBid = ctx.lastCallStrain != kNoStrain;
    // Rule 17: an opening hand without their suit held: the cue bid of their suit.
    if (!ourConvention("mySupportDbF") && !partnerBid && ctx.theirRecordedStrain != kUnset &&
        g.callLevel < '3' && g.bidderHcp >= 12 && !checkTheirTransferOrBrozel(true) &&
        lengthOf(ctx.theirStrain) <= 2) {
        ctx.decide('1', ctx.theirRecordedStrain);
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 18: partner opened and we overcalled: an eight-card suit short in theirs.
    if (ctx.longestLength >= 8 && ctx.savedCaller == g.actingLetter && g.combinedPoints >= 14 &&
        workRank(ctx.longestSuit, 2) >= kTen && !partnerBid && g.callBidder != partner &&
        g.callBidder != kDoubledMark &&
        (g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < ctx.longestStrain)) &&
        partnerOpened() && lengthOf(ctx.theirStrain) <= 1) {
        ctx.decide(ctx.longestStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 19: short in their suit with no fit for partner: a good unbid suit.
    const char honourSuit = unbidSuitWithHonour();
    if (ctx.theirRecordedStrain != kUnset && ctx.theirStrain == ctx.theirSavedStrain &&
        ctx.ourBidCaller == g.actingLetter && ctx.lastCallMark == partner && g.callLevel < '3' &&
        ctx.callSuitLength < 4 && ctx.longestLength < 6 && lengthOf(ctx.theirStrain) <= 1 &&
        g.callStrain < honourSuit) {
        ctx.decide(honourSuit);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 20: partner's bid passed round: a good six-card suit of our own.
    if (g.callBidder != g.actingLetter && !partnerBid && ctx.ourBidCaller == partner &&
        ctx.longestLength >= 6 &&
        (workRank(ctx.longestSuit, 4) >= kNine || workRank(ctx.longestSuit, 3) == kQueen) &&
        g.bidderHcp >= 10 &&
        (g.callLevel < '2' || (g.callLevel == '2' && g.callStrain < ctx.longestStrain)) &&
        ourStage() >= 2) {
        ctx.decide(ctx.longestStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 21: the negative double with both majors over their minor.
    if (ctx.ourSuit == kNoStrain && ctx.ourBidStrain < kHeartLetter &&
        g.callBidder != g.actingLetter && ourSeatMark() == kUnset && !partnerBid &&
        ctx.ourBidCaller == partner && g.bidderHcp >= 8 && g.callLevel <= '2' &&
        isMinorLetter(ctx.theirRecordedStrain) && ourStage() == 2 &&
        lengthOf(ctx.theirRecordedStrain) <= 2 && lengthOfSuit(kSpades) >= 4 &&
        lengthOfSuit(kHearts) >= 4 && ourConvention("myNegDblF")) {
        g.auctionFlagD = 1;
        copyBidFlagToOurSide();
        recordDoubleOrRedouble();
        ctx.decided = 1;
        finishCallBookkeeping();
        saveCallD();
        ctx.callMade = 1;
        return ThirdCallRoute::Ended;
    }
    return ThirdCallRoute::NextBlock;
}

// Rules 22 to 39: the remaining raises, preferences and long suits.
ThirdCallRoute laterRaisesAndSuits(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool partnerBid = ctx.lastCallStrain != kNoStrain;
    const char u = unbidSuitFiveOrGoodFourExcept();
    const std::int32_t tricks = playingTricksLongSuit() + ctx.longestLength;
    const bool theirsRecorded = ctx.theirRecordedStrain != kUnset;
    // Rule 22: partner raised our suit to two and they compete: a good six-card suit again.
    if (weOpened() && g.callBidder != partner && g.callBidder != kDoubledMark &&
        ctx.lastCallStrain == ctx.ourBidStrain && ctx.lastCallLevel == '2' &&
        ctx.longestLength >= 6 && ctx.longestStrain == ctx.ourSuit &&
        workRank(ctx.longestSuit, 1) >= kKing && workRank(ctx.longestSuit, 2) >= kJack &&
        g.bidderExtraPoints > 1 && !ourSideVulnerable() && g.combinedPoints >= 12 &&
        (g.callLevel == '3' || (g.callLevel == '4' && g.callStrain < ctx.lastCallStrain))) {
        raiseAndDecide(ctx, '1', ctx.lastCallStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 23: five spades and four hearts after our spades, short in theirs: hearts.
    const char theirs = ctx.theirStrain;
    const bool bareHonour = lengthOf(theirs) == 1 && cardOf(theirs, 1) >= kJack &&
                            cardOf(theirs, 1) <= kKing;
    if (lengthOfSuit(kSpades) >= 5 && lengthOfSuit(kHearts) >= 4 && ctx.ourBidCaller == partner &&
        savedStrain() == kSpadeLetter && g.callLevel <= '4' && ourSeatMark() == kUnset &&
        g.callBidder != kDoubledMark && !partnerBid && lengthOf(theirs) <= 1 &&
        g.combinedPoints >= (bareHonour ? 16 : 13) && !ourSideVulnerable()) {
        ctx.decide('1', kHeartLetter);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 24: a passed partner's one-level answer and a flat minimum: a higher suit or 1NT.
    if (ctx.lastCallLevel == '1' && ctx.callSuitLength < 4 &&
        ctx.lastCallStrain != kNotrumpLetter && g.bidderHcp < 15 && g.callBidder == partner &&
        ctx.theirRecordedStrain == kUnset && isBalanced() && partnerIsPassedHand()) {
        const char higher = higherSuitToBid();
        ctx.decide(higher != kNoStrain ? higher : kNotrumpLetter);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 25: four cards of partner's suit above their two-level call: raise.
    if (!partnerBid && ctx.ourBidCaller == partner && ctx.bidSuitLength >= 4 &&
        (ctx.ourBidStrain != kClubLetter || ourConvention("myACOLF")) &&
        ourSeatMark() == kUnset && g.callLevel == '2' && ctx.ourBidStrain > g.callStrain &&
        g.combinedPoints >= 10) {
        raiseAndDecide(ctx, ctx.ourBidStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 26: partner's raise of our major over their three-level bid: our major.
    if (g.callLevel == '3' && ourSeatMark() == kUnset && opponentsPlainCall() &&
        ctx.lastCallStrain == ctx.ourSuit && isMajorLetter(ctx.ourSuit) &&
        g.combinedPoints >= 13 && ctx.theirStrain == ctx.theirSavedStrain && theirsRecorded &&
        g.callStrain < ctx.lastCallStrain) {
        ctx.decide(ctx.lastCallStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 27: our 1NT and three cards of partner's suit over their two-level call.
    if (!partnerBid && ctx.ourBidCaller == partner && g.callLevel == '2' &&
        opponentsPlainCall() && ctx.ourSuit == kNoStrain && ctx.theirSavedBidder == kUnset &&
        theirsRecorded && g.callStrain < ctx.ourBidStrain && savedLevel() == '1' &&
        savedStrain() == kNotrumpLetter &&
        ourSavedCallA(static_cast<std::int32_t>(kCallLetter)) == g.actingLetter &&
        ctx.bidSuitLength == 3 && !ourConvention("myACOLF")) {
        backToOurBidStrain(ctx);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 28: partner's 2NT over their three-level bid: a good new suit.
    if (ctx.ourBidCaller == g.actingLetter && g.callLevel == '3' &&
        g.callBidder != kDoubledMark && g.callBidder != ctx.ourBidCaller &&
        g.callBidder != partner && ctx.ourSuit == kNoStrain && ctx.lastCallLevel == '2' &&
        ctx.lastCallStrain == kNotrumpLetter && g.combinedPoints >= 13 && weOpened() &&
        u > g.callStrain && ctx.theirStrain == ctx.theirSavedStrain) {
        ctx.decide(u);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 29: partner's opening and four cards of it over their two-level call: raise.
    if (partnerOpened() && ctx.ourBidCaller == partner && g.callBidder != partner &&
        g.callBidder != kDoubledMark && !partnerBid && ctx.bidSuitLength >= 4 &&
        g.combinedPoints >= 6 && g.callLevel == '2' && g.callStrain < ctx.ourBidStrain) {
        backToOurBidStrain(ctx);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 30: three cards of partner's major or notrump below their three level: raise.
    if (opponentsPlainCall() && g.callBidder != kRedoubledMark && ctx.ourBidCaller == partner &&
        majorOrNotrump(ctx.ourBidStrain) && ctx.bidSuitLength >= 3 && g.callLevel < '3' &&
        theirSeatMark() != kUnset) {
        ctx.strain = ctx.ourBidStrain;
        raiseOurHighestSuitBid(ctx.ourBidStrain);
        ctx.decided = 1;
        if (g.callLevel == '2' && ctx.bidSuitLength >= 4 && g.combinedPoints >= 12) {
            g.bidDecidedFlag = 1;
        }
        if (g.bidderHcp >= 10 && savedLevel() == '1') {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        return ThirdCallRoute::AfterPartnersDouble;
    }
    // Rule 31: no suit of ours yet: a long major, a good side suit, or a long suit with tricks.
    if (ctx.ourSuit == kNoStrain) {
        if (theirsRecorded && ctx.longestLength >= 6 && isMajorLetter(ctx.longestStrain) &&
            ctx.longestStrain > g.callStrain && savedLevel() == '2' &&
            ctx.savedCaller != g.actingLetter && ctx.ourBidCaller == g.actingLetter &&
            opponentsPlainCall() && g.callBidder != kRedoubledMark && g.callLevel == '2') {
            ctx.decide(ctx.ourBidStrain);
            return ThirdCallRoute::NextBlock;
        }
        const char f = firstSideSuitWithHonour();
        if (!theirsRecorded && g.callLevel == '1' && g.callStrain != kNotrumpLetter &&
            ctx.callSuitLength < 2 && f > g.callStrain) {
            ctx.decide(f);
            return ThirdCallRoute::NextBlock;
        }
        if (g.callBidder != kDoubledMark && g.callBidder != kRedoubledMark &&
            g.callBidder != g.actingLetter && g.callBidder != partner &&
            ctx.longestLength >= 7 && g.callLevel <= '3' && g.callStrain != kNotrumpLetter &&
            tricks >= 10) {
            ctx.decide(ctx.longestStrain);
            return ThirdCallRoute::NextBlock;
        }
    }
    // Rule 32: our overcall raised by our own bid, their two-level call: our suit again.
    if (ctx.ourSuit == ctx.ourBidStrain && theirsRecorded && !partnerBid &&
        g.callBidder != kDoubledMark && g.callBidder != kRedoubledMark &&
        g.callBidder != g.actingLetter && ctx.savedCaller == g.actingLetter &&
        g.callLevel == '2' && ctx.ourBidCaller != g.actingLetter && g.combinedPoints >= 11 &&
        !ourSideMadeJumpBid() &&
        (savedLevel() == '1' || (savedLevel() == '2' && ctx.theirStrain > ctx.ourSuit))) {
        raiseAndDecide(ctx, ctx.ourSuit);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 33: a passed partner's new suit and no fit: a good suit of our own.
    if (ctx.ourSuit == kNoStrain && ctx.callSuitLength < 2 && ctx.longestLength >= 5 &&
        partnerIsPassedHand() && g.callBidder == partner &&
        !(g.callStrain == kNotrumpLetter && !ourConvention("myForcing1NTF"))) {
        ctx.decide(u != kNoStrain ? u : ctx.ourBidStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 34: partner's opening, our two-level suit and a void in theirs: our first suit.
    if (ctx.ourSuit != kNoStrain && theirsRecorded && !partnerBid && partnerOpened() &&
        g.callBidder != partner && g.callBidder != kDoubledMark && g.combinedPoints >= 15 &&
        g.callLevel == '3' && ctx.ourBidLevel == '2' && lengthInOurRecordedStrain() > 3 &&
        lengthOf(ctx.theirRecordedStrain) == 0) {
        raiseAndDecide(ctx, savedStrain());
        return ThirdCallRoute::NextBlock;
    }
    // Rule 35: partner's 1NT over their call, a long hand short in theirs: an unbid suit.
    const char unbid = chooseUnbidSuit();
    if (ctx.ourSuit == kNoStrain && theirsRecorded && ctx.lastCallStrain == kNotrumpLetter &&
        ctx.lastCallLevel == '1' && ourSeatMark() == kUnset && g.callBidder != partner &&
        g.callBidder != kDoubledMark && g.combinedPoints >= 16 && g.callLevel < '3' &&
        ctx.theirSavedBidder == kUnset && ctx.longestLength >= 6 && unbid != kNoStrain &&
        lengthOf(ctx.theirRecordedStrain) <= 1) {
        ctx.decide(unbid);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 36: partner's four-level call short in it: back to our own strain.
    if (ctx.lastCallStrain != kNotrumpLetter && ctx.ourSuit == kNoStrain && theirsRecorded &&
        ctx.lastCallMark == ctx.ourBidCaller && ctx.lastCallLevel == '4' &&
        ourSeatMark() == ctx.ourBidCaller && g.callBidder == partner &&
        ctx.theirSavedBidder != kUnset && ctx.callSuitLength <= ctx.bidSuitLength - 2 &&
        ctx.lastCallStrain < ctx.ourBidStrain) {
        raiseAndDecide(ctx, ctx.ourBidStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 37: their two-level call after both sides bid: our first suit with six cards.
    if (!partnerBid && ctx.longestLength >= 6 && theirsRecorded && ctx.ourSuit == kNoStrain &&
        ourSeatMark() == kUnset && opponentsPlainCall() && ctx.theirSavedBidder != kUnset &&
        g.callLevel == '2' && tricks >= 9 && savedStrain() > g.callStrain) {
        ctx.decide(savedStrain());
        return ThirdCallRoute::NextBlock;
    }
    // Rule 38: partner's three-level call over their intermediate overcall: raise with four.
    if (theirsRecorded && ctx.ourSuit == kNoStrain && g.auctionCharC == partner &&
        ctx.ourBidCaller == ctx.savedCaller && ourSeatMark() == kUnset &&
        g.callBidder == partner && ctx.lastCallLevel == '3' && ctx.callSuitLength >= 4 &&
        g.combinedPoints >= 12 && ctx.theirSavedBidder == kUnset &&
        theirConvention("myint_OvercallF")) {
        raiseAndDecide(ctx, ctx.lastCallStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 39: partner bid our strain again: pass. But partner's bid below game in the auction
    // our strong opening forces to game (the strong 2C opener's rebid over their overcall) is
    // not passed: game is bid instead.
    if (g.callBidder == partner && g.callStrain == ctx.ourBidStrain) {
        if (const auto forced = gameTheStrongOpeningForces()) {
            ctx.decide(forced->level, forced->strain);
            return ThirdCallRoute::CommonEnding;
        }
        return passAtOnce();
    }
    return ThirdCallRoute::NextBlock;
}

}  // namespace

ThirdCallRoute raisesBehindTheGate(ThirdCallContext& ctx) {
    afterPartnersPass(ctx);
    if (ctx.decided) return ThirdCallRoute::NextBlock;
    ThirdCallRoute route = raisesAndRebids(ctx);
    if (ctx.decided || route != ThirdCallRoute::NextBlock) return route;
    route = competitiveNewSuits(ctx);
    if (ctx.decided || route != ThirdCallRoute::NextBlock) return route;
    // Rule 40: otherwise the cascade goes on after partner's double.
    return laterRaisesAndSuits(ctx);
}
