// The fourth block of the third call's main cascade: partner's double or redouble, the rebid
// after partner's negative double, and the competitive rebids that our side's bid opens.

#include <cstdint>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/third_call_rebids.h"
#include "engine/bidding/opener_rebid/rebid_after_negative_double.h"
#include "engine/bidding/opener_rebid/third_call_hand_tests.h"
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
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// Three four-card suits and a singleton.
bool isFourFourFourOne() {
    std::int32_t fours = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (lengthOfSuit(suit) == 4) ++fours;
    }
    return fours == 3 && hasSingleton();
}

// A decision made inside the block goes on to the weak-two and notrump positions, where every
// rule but the shown-suit handover is skipped.
ThirdCallRoute afterDecision(const ThirdCallContext& ctx, ThirdCallRoute route) {
    return ctx.decided ? ThirdCallRoute::WeakTwoAndNotrump : route;
}

// Rules 1 to 6: partner's double or redouble, and the negative double's rebid.
ThirdCallRoute partnersDouble(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool partnerRedoubledTheirDouble =
        g.doublerLetter == partner && theirSideBidFlag() && g.redoubleCallMark;
    // Rule 1: partner redoubled their double of our minor: a good unbid suit of ours.
    const char u = unbidSuitFiveOrGoodFourExcept();
    if (partnerRedoubledTheirDouble && ctx.ourBidStrain < kHeartLetter &&
        ctx.lastCallMark == kRedoubledMark && ourConvention("myNegDblF") && weOpened() &&
        g.callLevel <= '2' && u != kNoStrain) {
        ctx.decide(u);
        return ThirdCallRoute::WeakTwoAndNotrump;
    }
    // Rule 2: otherwise partner's redouble stands: pass.
    if (partnerRedoubledTheirDouble &&
        (ctx.ourBidStrain < kHeartLetter || !ourConvention("myModernTkOutResponseF") ||
         ourSeatMark() != kUnset)) {
        return passAtOnce();
    }
    // Rule 3: partner's negative double: the rebid rules after it. Partner's redouble of their
    // double of our bid is no negative double (there is no suit of theirs to answer): the
    // redouble stands, pass.
    if (g.auctionCharB == partner && ctx.lastCallMark == kRedoubledMark) return passAtOnce();
    if (g.auctionCharB == partner) {
        Flag ignored = 0;
        rebidAfterNegativeDouble(ctx.decided, ctx.passWanted, ignored, ctx.callMade, ctx.strain);
        if (ctx.passWanted) return passAtOnce();
        if (ctx.callMade) return ThirdCallRoute::Ended;
        if (ctx.decided) return ThirdCallRoute::WeakTwoAndNotrump;
    }
    // Rule 4: partner's takeout double of their contract after our opening: a minor, or the
    // other major, else pass.
    const char doubledBidder = g.doubledContract[kCallLetter];
    if (g.auctionCharB == kUnset && ctx.lastCallMark == kDoubledMark && g.callLevel < '4' &&
        doubledBidder != partner && doubledBidder != g.actingLetter && doubledBidder != kUnset &&
        weOpened() && !partnerHasDoubled()) {
        const char suit = chooseSuitAfterPartnersDouble();
        if (suit == kNoStrain) return passAtOnce();
        ctx.strain = suit;
        makeCall(suit);
        saveContract();
        saveCallD();
        ctx.callMade = 1;
        return ThirdCallRoute::Ended;
    }
    // Rule 5: partner's double of their bid over our side's bid: our last call becomes the
    // side's bid and the continuations with doubles make the call.
    if (ctx.ourBidCaller != g.actingLetter && g.doubleCallMark && ourSideBidFlag() &&
        g.doublerLetter == partner && g.auctionCharB != partner &&
        !(ctx.lastCallMark == kDoubledMark && partnerHasDoubled())) {
        recordLastCallAsSideBid();
        return doublesContinuationKeptAsSavedD(ctx);
    }
    // Rule 6: our own bid doubled for penalty by partner: pass.
    if (ctx.ourBidCaller == g.actingLetter && ctx.lastCallMark != kDoubledMark &&
        g.doubleCallMark && ourSideBidFlag() && g.doublerLetter == partner &&
        g.auctionCharB != partner) {
        return passAtOnce();
    }
    return ThirdCallRoute::NextBlock;
}

// Rule 8, last case: partner's call in competition with no jump shift behind it.
ThirdCallRoute answerPartnersCompetitiveCall(ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    if (ctx.longestLength >= 8 && theirHighBidUnmarked() && ctx.lastCallMark == kDoubledMark &&
        ctx.theirStrain != ctx.theirRecordedStrain && majorOrNotrump(ctx.theirStrain) &&
        g.combinedPoints >= 22 && workRank(ctx.longestSuit, 2) == kKing && aceCount() >= 2 &&
        lengthOf(ctx.theirRecordedStrain) <= 1 &&
        (hasTwoVoids() || hasTwoOrMoreSingletons() || (hasVoid() && hasSingleton()))) {
        ctx.decide('6', ctx.longestStrain);
        return ThirdCallRoute::WeakTwoAndNotrump;
    }
    if (ctx.callSuitLength < 2 && g.callLevel < '3' && g.callBidder == partner &&
        isStrainChar(ctx.lastCallStrain) && ctx.longestLength >= 5 && g.bidderHcp >= 6 &&
        ctx.longestStrain != ctx.theirRecordedStrain) {
        ctx.decide('1', ctx.longestStrain);
        return ThirdCallRoute::WeakTwoAndNotrump;
    }
    const char savedStrain = ourSavedCallA(static_cast<std::int32_t>(kCallStrain));
    if (ctx.losers <= 6 && ctx.longestLength >= 5 && workRank(ctx.longestSuit, 2) >= kTen &&
        ctx.savedCaller == ctx.ourBidCaller &&
        (savedStrain == ctx.theirRecordedStrain || savedStrain == ctx.theirStrain)) {
        const bool slam =
            ctx.losers < 3 && ctx.longestLength >= 6 && workRank(ctx.longestSuit, 3) == kQueen;
        ctx.decide(slam ? '6' : '1', ctx.longestStrain);
        return ThirdCallRoute::WeakTwoAndNotrump;
    }
    // Partner's bid of their suit: the continuations with doubles make the call.
    if (isStrainChar(ctx.lastCallStrain) &&
        (ctx.lastCallStrain == ctx.theirRecordedStrain || ctx.lastCallStrain == ctx.theirStrain)) {
        return doublesContinuationAtOnce(ctx);
    }
    if (g.combinedPoints < 9) return passAtOnce();
    if (g.callLevel == '2' && isMajorLetter(ctx.lastCallStrain) && g.callBidder == partner &&
        ctx.callSuitLength > 2 && ctx.lastCallStrain != ctx.theirRecordedStrain &&
        checkTheirTransferOrBrozel(true)) {
        raiseAndDecide(ctx, '1', ctx.lastCallStrain);
        return ThirdCallRoute::WeakTwoAndNotrump;
    }
    if (g.combinedPoints < 10 || g.callLevel != '2' || g.callBidder == kRedoubledMark ||
        g.callBidder != ctx.ourBidCaller || ctx.callSuitLength < 3) {
        return passAtOnce();
    }
    if (ctx.theirBidder != ctx.theirSavedBidder || ctx.lastCallStrain < kHeartLetter ||
        ctx.lastCallStrain == kNotrumpLetter || ctx.lastCallStrain == ctx.theirRecordedStrain ||
        g.auctionCharC != partner) {
        return passAtOnce();
    }
    raiseAndDecide(ctx, '1', ctx.lastCallStrain);
    return ThirdCallRoute::WeakTwoAndNotrump;
}

// Rule 8: our side's competitive bid is marked: raises after partner's jump shift or partner's
// competitive call.
ThirdCallRoute markedCompetitiveBid(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool minorCall = isMinorLetter(ctx.lastCallStrain);
    const bool majorOrNtCall = majorOrNotrump(ctx.lastCallStrain);
    if (ctx.theirLevel > '2' && ctx.lastCallLevel > '4') return passAtOnce();
    if (partnerMadeJumpShift() &&
        ((ctx.losers < 23 && majorOrNtCall) || (ctx.losers < 22 && minorCall))) {
        if ((ctx.lastCallStrain == kNotrumpLetter && g.callLevel > '2') ||
            (g.combinedPoints < 6 && ctx.callSuitLength < 3)) {
            return passAtOnce();
        }
        if (ctx.callSuitLength < 2 &&
            ((g.combinedPoints < 8 && minorCall) || (g.combinedPoints < 5 && majorOrNtCall))) {
            if (g.callBidder != partner) return passAtOnce();
            const char five = unbidFiveCardSuit();
            if (five != kNoStrain) ctx.decide(five);
            return afterDecision(ctx, ThirdCallRoute::NextBlock);
        }
        const char level = isMajorLetter(ctx.lastCallStrain) ? '4' : minorCall ? '5' : '1';
        raiseAndDecide(ctx, level, ctx.lastCallStrain);
        return ThirdCallRoute::WeakTwoAndNotrump;
    }
    if (ctx.lastCallMark != kDoubledMark && ctx.ourBidCaller == g.actingLetter &&
        (ctx.callSuitLength >= 4 ||
         (ctx.callSuitLength == 3 && cardOf(ctx.lastCallStrain, 1) >= kJack) ||
         (ctx.callSuitLength == 3 && isMajorLetter(ctx.lastCallStrain) &&
          !ourConvention("myACOLF")))) {
        const std::int32_t extra = g.bidderExtraPoints;
        char level = '4';
        if (extra < 4 && (ctx.lastCallLevel != '3' || ctx.callSuitLength < 4) &&
            (ctx.lastCallLevel != '2' || g.combinedPoints < 9 || minorCall ||
             ctx.callSuitLength < 3)) {
            if (extra < 2 && (minorCall || g.combinedPoints < 6)) return passAtOnce();
            level = '1';
        }
        raiseAndDecide(ctx, level, ctx.lastCallStrain);
        return ThirdCallRoute::WeakTwoAndNotrump;
    }
    return answerPartnersCompetitiveCall(ctx);
}

// Rules 11 to 16: our own two-level bid stood in competition and the auction is back to us.
ThirdCallRoute ourTwoLevelBidInCompetition(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    // Rule 11: they bid our suit: pass.
    if (ctx.theirSavedStrain == ctx.ourBidStrain) return passAtOnce();
    // Rule 12: a long suit of our own that they have not named.
    if (ctx.longestLength != 0 && ctx.longestStrain != ctx.theirSavedStrain &&
        (ctx.longestLength >= 6 ||
         !(checkTheirTransferOrBrozel(true) ||
           (isMinorLetter(ctx.longestStrain) && isMajorLetter(ctx.theirRecordedStrain) &&
            lengthOf(otherMajorThanTheirStrain()) >= 4)))) {
        ctx.decide(ctx.longestStrain);
        return ThirdCallRoute::WeakTwoAndNotrump;
    }
    // Rule 13: four cards of our bid suit: again, with the jump to three on 13 points.
    if (isSuitLetter(ctx.ourBidStrain) && lengthOf(ctx.ourBidStrain) >= 4) {
        ctx.strain = ctx.ourBidStrain;
        if (g.callBidder != partner && g.callBidder != kDoubledMark &&
            g.callBidder != kRedoubledMark && g.callStrain < ctx.ourBidStrain &&
            g.combinedPoints >= 13) {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        raiseAndDecide(ctx, ctx.ourBidStrain);
        return ThirdCallRoute::WeakTwoAndNotrump;
    }
    // Rule 14: the auction's first calls are marked, or three passed hands below 16 points.
    if (g.auctionFlagA || (isPassedHand() && lhoIsPassedHand() && g.bidderPoints < 16)) {
        return passAtOnce();
    }
    // Rule 15: both minors after their major or notrump over ours: the longer minor.
    if (g.bidderHcp >= 10 && majorOrNotrump(ctx.theirRecordedStrain) &&
        majorOrNotrump(ctx.ourBidStrain) && ctx.theirRecordedStrain != ctx.ourBidStrain &&
        lengthOfSuit(kClubs) >= 4 && lengthOfSuit(kDiamonds) >= 4 &&
        (g.callLevel < '4' || g.bidderHcp >= 16)) {
        ctx.decide(lengthOfSuit(kDiamonds) > lengthOfSuit(kClubs) ? kDiamondLetter : kClubLetter);
        return ThirdCallRoute::WeakTwoAndNotrump;
    }
    // Rule 16: their spades, or their hearts with 10 HCP: double.
    if (ctx.theirStrain == kSpadeLetter || (ctx.theirStrain == kHeartLetter && g.bidderHcp >= 10)) {
        g.doubleCallMark = 1;
        copyBidFlagToOurSide();
        return doubleWithoutMark(ctx);
    }
    // Rule 17: on to the weak-two and notrump positions.
    return ThirdCallRoute::WeakTwoAndNotrump;
}

// Rules 7 to 17: the competitive rebids our side's bid opens.
ThirdCallRoute competitiveRebids(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    // Rule 7: partner's raise over their four-level save, a passed partner, a shapely hand
    // with three aces: the small slam in partner's strain.
    if (g.callLevel < '6' && ctx.callSuitLength >= 4 && ctx.theirLevel == '3' &&
        ctx.theirSavedLevel == '4' && ctx.theirStrain == ctx.theirSavedStrain &&
        g.combinedPoints >= 22 && g.overcallMark != kUnset && partnerIsPassedHand() &&
        (isFourFourFourOne() || isFiveFourWithVoid() != 0) && ourSideBidFlag() && aceCount() >= 3 &&
        lengthOf(ctx.theirStrain) <= 1) {
        raiseAndDecide(ctx, '6', ctx.lastCallStrain);
        return ThirdCallRoute::WeakTwoAndNotrump;
    }
    // Rule 8: our competitive bid is marked.
    if (g.auctionFlagE) {
        const ThirdCallRoute route = markedCompetitiveBid(ctx);
        if (route != ThirdCallRoute::NextBlock || ctx.decided) return route;
    }
    // Rule 9: our club (or Benjamin diamond) opening against their weak twos over their
    // three-level bid: the third-call rebid rules.
    if (((theirSideFlagFBit() && ctx.ourBidStrain == kClubLetter) ||
         (ourConvention("myBenjF") && ctx.ourBidStrain == kDiamondLetter &&
          ctx.ourBidLevel == '2')) &&
        ctx.theirLevel > '2') {
        thirdCallRebidRules(ctx.decided, ctx.strain);
        if (g.keepContractMark) ctx.decided = 1;
        return ThirdCallRoute::WeakTwoAndNotrump;
    }
    // Rule 10: the competitive continuations, unless our own two-level bid is back to us.
    if (g.auctionCharB != g.actingLetter || g.callLevel != '2') {
        return ThirdCallRoute::CompetitiveContinuations;
    }
    return ourTwoLevelBidInCompetition(ctx);
}

// Rules 18 and 19: the competitive rebids are closed.
ThirdCallRoute closedCompetitiveEntry(ThirdCallContext& ctx) {
    // Rule 18: our side has cue-bid: a control to show, or our suit.
    if (ourSideBidFlag() && sideCueBidMade()) {
        setOurSideFlagB();
        char strain = chooseCueBid();
        const char level = (ctx.ourSuit == kHeartLetter && strain == kHeartLetter) ||
                                   (ctx.ourSuit == kSpadeLetter && strain == kSpadeLetter)
                               ? '5'
                               : '1';
        if (strain == '0') strain = ctx.ourSuit;
        ctx.decide(level, strain);
        return ThirdCallRoute::WeakTwoAndNotrump;
    }
    // Rule 19: no game force and both opponents have passed since: pass.
    if (ctx.forcing == 0 && !ourSideFlagB() && rhoPassCountPositive() && lhoPassCountPositive()) {
        return passAtOnce();
    }
    return ThirdCallRoute::WeakTwoAndNotrump;
}

}  // namespace

ThirdCallRoute afterPartnersDoubleRules(ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const ThirdCallRoute route = partnersDouble(ctx);
    if (route != ThirdCallRoute::NextBlock) return route;
    // The competitive entry: our side has bid, partner has neither redoubled for us nor
    // doubled, and no cue bid or repeat of their suit is on record.
    const bool entryOpen = g.redoublerLetter != g.actingLetter && ourSideBidFlag() &&
                           !sideCueBidMade() &&
                           !(ctx.savedCaller == ctx.ourBidCaller &&
                             ctx.lastCallStrain == ctx.theirStrain && ourSideFlagB()) &&
                           !partnerHasDoubled();
    return entryOpen ? competitiveRebids(ctx) : closedCompetitiveEntry(ctx);
}
