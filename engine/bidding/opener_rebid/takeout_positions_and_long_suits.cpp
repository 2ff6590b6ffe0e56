// The first block of the third call's main cascade: partner's takeout position, partner's
// support and answers, partner's 1D over our 1C, and the opener's long-suit rebids.

#include <cstdint>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/third_call_early_blocks.h"
#include "engine/bidding/opener_rebid/third_call_phrases.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/ace_askers.h"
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
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// Our trumps are good enough to double their contract at its level.
bool trumpsForPenalty() {
    return enoughTricksInContractSuit() && lengthCoversCallLevel();
}

// Rule 4's pass: partner's redouble stands, and the side chooses afresh unless partner passed.
ThirdCallRoute passLeavingRedouble(const ThirdCallContext& ctx) {
    passAtOnce();
    clearOurSideFlagB();
    if (ctx.lastCallStrain != kNoStrain) resetOurStage();
    return ThirdCallRoute::Ended;
}

// Rules 1 to 6: partner redoubled for takeout and they have bid; every rule ends the call.
ThirdCallRoute partnersTakeoutPosition(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    // Rule 1: their contract with our trumps behind it: double.
    if (g.callBidder != partner && g.callBidder != kDoubledMark &&
        g.callBidder != kRedoubledMark && g.callBidder != g.actingLetter &&
        g.callStrain != kNotrumpLetter && trumpsForPenalty()) {
        return doubleAtOnce(ctx);
    }
    const char u = unbidSuitFiveOrGoodFourExcept();
    const char twoSuiter = twoSuiterBidSuit();
    // Rule 2: a long suit or two suits of our own, not theirs.
    if (ctx.longestStrain != ctx.theirRecordedStrain && !isGameContract() &&
        !rhoPassedSinceMyBid() &&
        (ctx.longestLength >= 6 || ctx.twinSuit != '0' || twoSuiter != '0')) {
        if (firstSideSuitWithHonour() == ctx.theirRecordedStrain ||
            ctx.twinSuit == ctx.theirRecordedStrain ||
            (g.combinedPoints < 19 && !trumpsForPenalty())) {
            return passAndResetStage();
        }
        g.newBidLevel = '1';
        if ((ctx.twinSuit == '0' && twoSuiter == '0') || u == kNoStrain) {
            const bool minorJump = g.combinedPoints < 19 && g.callLevel == '1' &&
                                   g.auctionCharB != kUnset &&
                                   isMinorLetter(ctx.ourBidStrain) && ctx.longestLength >= 6;
            const bool strongJump =
                g.combinedPoints >= 19 &&
                (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < ctx.longestStrain));
            if (minorJump || strongJump) {
                g.newBidLevel = '3';
                setOurJumpBid();
            }
            ctx.decide(ctx.longestStrain);
        } else {
            ctx.decide(u);
        }
        return ThirdCallRoute::NextBlock;
    }
    // Rule 3: both majors after our major or notrump: our strain again.
    if (majorOrNotrump(ctx.ourBidStrain) && lengthOfSuit(kHearts) >= 4 &&
        lengthOfSuit(kSpades) >= 4) {
        ctx.decide(ctx.ourBidStrain);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 4: partner's negative double stands on record: pass.
    if (g.auctionCharB != kUnset) return passLeavingRedouble(ctx);
    const bool goodU = u != kNoStrain && cardOf(u, 2) >= kJack;
    // Rule 5: a five-four hand after our clubs: the good major at the one level.
    if (ctx.ourBidStrain == kClubLetter && !ourConvention("myACOLF") && isFiveFour() != 0 &&
        g.callLevel <= '1' && isMajorLetter(u) && goodU) {
        ctx.decide(u);
        return ThirdCallRoute::NextBlock;
    }
    // Rule 6: our minor with five cards: notrump with their suit held, a good new suit, or the
    // minor again.
    const bool fiveClubs = ctx.longestSuit == kClubs && ctx.longestLength == 5;
    const bool levelFits =
        fiveClubs ? ourConvention("myACOLF") && g.callLevel < '2' : g.callLevel <= '1';
    if (ctx.ourBidStrain < kHeartLetter && ctx.longestLength >= 5 && levelFits) {
        if (isBalanced() && ctx.longestLength <= 5 && ctx.longestSuit == kClubs &&
            checkTheirTransferOrBrozel(true)) {
            if (g.bidderPoints >= 15) {
                g.newBidLevel = '2';
                setJumpShift(kNotrumpLetter);
            }
            ctx.decide(kNotrumpLetter);
            return ThirdCallRoute::NextBlock;
        }
        if (ctx.lastCallMark == kRedoubledMark && g.bidderHcp < 14 && ctx.longestLength < 6) {
            return passAtOnce();
        }
        if (ctx.lastCallStrain == kNoStrain && g.bidderHcp < 14 && ctx.longestLength < 6 &&
            goodU) {
            ctx.decide(u);
            return ThirdCallRoute::NextBlock;
        }
        ctx.decide(ctx.ourBidStrain);
        return ThirdCallRoute::NextBlock;
    }
    if (g.callLevel > '1' || u == kNoStrain || ctx.ourBidStrain <= u || !goodU) {
        return passLeavingRedouble(ctx);
    }
    ctx.decide(u);
    return ThirdCallRoute::NextBlock;
}

// Rules 7 to 11: partner's support and answers.
void partnersSupportAndAnswers(ThirdCallContext& ctx, bool& passed) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    // Rule 7: partner's support after our side's bid rule, in a two-level contest: raise.
    if (ctx.lastCallMark != kDoubledMark && g.callLevel == '2' && g.callBidder != partner &&
        ourSideBidFlag() && ctx.ourBidCaller == partner && ctx.ourBidStrain == kUnset &&
        g.combinedPoints >= 6 && !ourFirstSeatRedoubled() &&
        (ctx.callSuitLength >= 4 ||
         (ctx.callSuitLength == 3 && majorOrNotrump(ctx.lastCallStrain) &&
          !ourConvention("myACOLF")))) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        g.bidDecidedFlag = 1;
        ctx.decide('1', ctx.lastCallStrain);
        return;
    }
    const bool partnersBidAfterRule =
        g.auctionFlagA && ourSideBidFlag() && ctx.ourBidCaller == ctx.lastCallMark;
    // Rule 8: a fit for the suit partner named after the negative position: raise.
    if (partnersBidAfterRule &&
        (ctx.callSuitLength >= 4 ||
         (ctx.callSuitLength == 3 && majorOrNotrump(ctx.lastCallStrain) &&
          cardOf(ctx.lastCallStrain, 1) >= kJack))) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        ctx.decide('1', ctx.lastCallStrain);
        return;
    }
    // Rule 9: no fit for partner's own suit: pass.
    if (partnersBidAfterRule && ctx.lastCallStrain != ctx.theirStrain) {
        passAtOnce();
        passed = true;
        return;
    }
    // Rule 10: partner's five-level raise of our three-level major, vulnerable, with the queen
    // third in partner's suit: slam.
    if (g.levelAdvanced && ctx.theirBidder == kUnset && ctx.ourBidLevel == '3' &&
        ctx.lastCallLevel == '5' && ctx.lastCallStrain == ctx.ourBidStrain &&
        majorOrNotrump(ctx.lastCallStrain) && ourSideVulnerable() &&
        workRank(ctx.partnersSuit, 3) == kQueen) {
        ctx.decide('6', ctx.lastCallStrain);
        return;
    }
    // Rule 11: our weak jump shift answered by partner: partner's strain with 9 points.
    if (!isGameContract() && ourConvention("myweak_OvercallF") && weOpened() &&
        g.bidderPoints >= 9 && madeJumpShift() &&
        g.weakJumpOvercallLetter() == g.actingLetter) {
        ctx.decide('1', ctx.lastCallStrain);
        return;
    }
    // Rule 12: partner's Blackwood 4NT over our three-level suit: the ace answer, only to a 4NT
    // on record as his ace ask. A 4NT of his not recorded as an ask is no ace ask: answered by
    // steps it would show aces nobody asked for and carry the side past the contract he chose.
    if (!ctx.decided && g.callLevel < '5' && ctx.ourBidLevel == '3' &&
        ctx.ourBidStrain != kNotrumpLetter && ourConvention("myBlackWoodF") &&
        ctx.lastCallLevel == '4' && ctx.lastCallStrain == kNotrumpLetter &&
        blackwoodAsker() == partnerLetter()) {
        char reply = kNoStrain;
        blackwoodReply(reply);
        ctx.decide(reply);
    }
}

// Partner's 1D over our 1C with a four-card major.
bool diamondResponsePosition(const ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return ctx.theirStrain == kUnset && g.callLevel == '1' && ctx.lastCallStrain == kDiamondLetter &&
           holdsFourCardMajor() && !ourSideMadeTwoOverOne() && !g.auctionFlagD &&
           ctx.ourBidLevel != kUnset;
}

// Rules 13 and 14: partner's 1D over our 1C.
void diamondResponseRules(ThirdCallContext& ctx, bool& passed) {
    AGlobal& g = sharedGlobal();
    if (!diamondResponsePosition(ctx)) return;
    // Rule 13: a minimum shows the major, or 1NT at the Advanced level with a weak four-card
    // major in a flat hand.
    const bool twosPlayed = (ourConvention("myTwoWeakBidF") && !theirSideFlagFBit()) ||
                            ourConvention("myTwoStrongBidF");
    if (g.bidderPoints < 13 && (!partnerIsPassedHand() || g.bidderHcp >= 13) && twosPlayed) {
        const std::int32_t spades = lengthOfSuit(kSpades);
        const std::int32_t hearts = lengthOfSuit(kHearts);
        const bool weakSpades = spades == 4 && workRank(kSpades, 1) <= kTen && hearts <= 4;
        const bool weakHearts = hearts == 4 && workRank(kHearts, 1) <= kTen && spades <= 4;
        const bool notrump =
            g.levelAdvanced &&
            (g.bidderHcp <= 12 || (g.bidderHcp == 13 && notFour333() == 0)) &&
            (weakSpades || weakHearts) && !hasVoid();
        const char strain = notrump                        ? kNotrumpLetter
                            : spades >= 4 && hearts < 4 ? kSpadeLetter
                                                        : kHeartLetter;
        ctx.decide('1', strain);
        if (g.callStrain < strain) clearOurSideFlagB();
        return;
    }
    // Rule 14: a passed partner with diamond support and a minimum: pass.
    if (partnerIsPassedHand() && g.bidderHcp < 13 && ctx.callSuitLength >= 3) {
        passAtOnce();
        passed = true;
    }
}

// Rule 20's level for our long suit; '0' for a pass.
char longSuitLevel(const ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const std::int32_t points = g.combinedPoints;
    if (points >= 20 && g.callBidder != partner && g.callBidder != g.actingLetter &&
        isMinorLetter(ctx.ourSuit) && g.callLevel > '2' &&
        (isMajorLetter(theirHighestSuitBid()) || points >= 22)) {
        return '5';
    }
    if (g.auctionCharB == kUnset) {
        // A void or a bare ace in a suit they bid: with no suit of theirs (they have not bid,
        // or bid notrump) no length reads as a void.
        const bool shortInTheirs =
            isSuitLetter(ctx.theirStrain) &&
            (lengthOf(ctx.theirStrain) == 0 ||
             (lengthOf(ctx.theirStrain) == 1 && cardOf(ctx.theirStrain, 1) == kAce));
        if (points >= 19 && playingTricksLongSuit() + ctx.longestLength >= 9 &&
            ctx.lastCallLevel == '3' && aceCount() >= 2 && shortInTheirs) {
            return '6';
        }
    }
    if (points >= 20) return '4';
    if (points >= 18 && isMajorLetter(ctx.ourSuit) && ctx.theirSavedBidder == kUnset) return '4';
    if (ourSideFlagF() && isMinorLetter(ctx.ourSuit)) return '5';
    if (points == 16 && partnerIsPassedHand() && g.callBidder == partner) return '0';
    if (points >= 19 && g.callLevel == '2' && !partnerIsPassedHand() && g.callBidder == partner &&
        isMinorLetter(ctx.ourSuit)) {
        setOurJumpBid();
        return '4';
    }
    if (points < 18 && g.callLevel > '2' && partnerIsPassedHand() && g.callBidder == partner &&
        ourConvention("myint_OvercallF")) {
        return '0';
    }
    const bool jumpOverThree = points >= 19 && g.callLevel == '3' && !partnerIsPassedHand() &&
                               ctx.lastCallMark == partner && ctx.ourSuit > g.callStrain &&
                               g.callBidder != kDoubledMark;
    const bool raisedVulnerable =
        points >= 17 && isMajorLetter(ctx.ourSuit) && g.callLevel == '2' &&
        g.callBidder == partner && !partnerIsPassedHand() && ctx.lastCallMark == partner &&
        g.callStrain == ctx.ourSuit && workRank(g.curSuit, 1) >= kJack && ourSideVulnerable() &&
        theirHighestSuitBid() == kNoStrain;
    if (jumpOverThree || raisedVulnerable) {
        setOurJumpBid();
        return '4';
    }
    return '1';
}

// Rules 15 to 20: we opened and hold a long suit.
void openersLongSuit(ThirdCallContext& ctx, bool& passed) {
    AGlobal& g = sharedGlobal();
    if (!weOpened() || ctx.ourSuit == kNoStrain) return;
    const bool sixOfOurs = g.callLevel < '4' && ctx.callSuitLength >= 6;
    // Rule 15: they bid behind a passed left-hand opponent: our six-card suit again.
    if (theirSideBidFlag() && lhoIsPassedHand() && g.levelAdvanced && sixOfOurs) {
        ctx.decide('1', ctx.ourSuit);
        return;
    }
    // Rule 16: a jump with a singleton, aces and 20 points: ask for aces.
    if (g.combinedPoints >= 20 && sixOfOurs && ctx.theirSavedStrain != kUnset &&
        (aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit())) &&
        ctx.theirSavedLevel < ctx.lastCallLevel && ourSideMadeJumpBid() && hasSingleton() &&
        !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // Rule 17: our six-card minor without 18 points or a stopper in their suit: pass.
    if (g.auctionCharB == kUnset && ctx.theirSavedBidder == kUnset && g.combinedPoints < 18 &&
        g.levelAdvanced && isMinorLetter(ctx.ourSuit) && sixOfOurs &&
        (g.bidderHcp < 12 || !checkTheirTransferOrBrozel(true) || hasVoid() || hasSingleton())) {
        passAtOnce();
        passed = true;
        return;
    }
    // Rule 18: partner's three-level call when both others passed: pass below 22.
    if (ctx.lastCallLevel == '3' && g.combinedPoints < 22 && isMajorLetter(ctx.ourSuit) &&
        sixOfOurs && g.auctionCharC == g.actingLetter && partnerIsPassedHand() &&
        rhoIsPassedHand()) {
        passAtOnce();
        passed = true;
        return;
    }
    // Rule 19: our minor with their suit held and a flat opening hand: the cue bid.
    if (g.auctionCharB == kUnset && ctx.theirSavedBidder == kUnset &&
        isMinorLetter(ctx.ourSuit) && g.callLevel < '4' && ctx.callSuitLength < 7 &&
        g.bidderHcp >= 12 && checkTheirTransferOrBrozel(true) && !hasVoid() && !hasSingleton()) {
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        ctx.decide(ctx.theirStrain);
        return;
    }
    // Rule 20: 16 points at the Advanced level: our suit at the level its strength asks.
    if (g.combinedPoints >= 16 && g.levelAdvanced && g.callLevel <= '3' &&
        ctx.callSuitLength >= 6) {
        const char level = longSuitLevel(ctx);
        if (level == '0') {
            passAtOnce();
            passed = true;
            return;
        }
        if ((ctx.lastCallLevel == '2' && level == '4') ||
            (ctx.lastCallLevel == '3' && level == '5')) {
            setOurJumpBid();
        }
        ctx.decide(level, ctx.ourSuit);
    }
}

}  // namespace

ThirdCallRoute takeoutPositionsAndLongSuits(ThirdCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ourConvention("myModernTkOutResponseF") && g.auctionFlagA &&
        g.redoublerLetter == partnerLetter() && theirSideBidFlag()) {
        return partnersTakeoutPosition(ctx);
    }
    bool passed = false;
    partnersSupportAndAnswers(ctx, passed);
    if (passed) return ThirdCallRoute::Ended;
    if (!ctx.decided) diamondResponseRules(ctx, passed);
    if (passed) return ThirdCallRoute::Ended;
    if (!ctx.decided) openersLongSuit(ctx, passed);
    if (passed) return ThirdCallRoute::Ended;
    return ThirdCallRoute::NextBlock;
}
