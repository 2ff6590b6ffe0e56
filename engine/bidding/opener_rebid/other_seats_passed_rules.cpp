// The last block of the third call's main cascade: the auctions where the three other seats
// are passed hands and the call is ours again. Raises of partner's suit, slam tries in our
// suit, notrump rebids within our notrump range, new suits, reverses and jump shifts; what no
// rule takes goes to the closing competitive rules.

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/third_call_hand_tests.h"
#include "engine/bidding/opener_rebid/third_call_late_blocks.h"
#include "engine/bidding/opener_rebid/third_call_phrases.h"
#include "engine/bidding/rebid_general/third_call_general_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/stoppers.h"
#include "engine/core/strong_opening.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

constexpr ThirdCallRoute kEnding = ThirdCallRoute::CommonEnding;

// LHO, RHO and partner are all passed hands.
bool othersPassed() {
    return lhoIsPassedHand() && rhoIsPassedHand() && partnerIsPassedHand();
}

// A singleton in `strain` that is not a bare king, queen or jack.
bool plainSingletonIn(char strain) {
    const Rank top = cardOf(strain, 1);
    return lengthOf(strain) == 1 && (top < kJack || top == kAce);
}

// Aces enough for a slam: two, or one with the king of our suit.
bool slamAces() {
    return aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit());
}

// Rule 11: slam decisions with our major.
ThirdCallRoute slamWithOurMajor(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool blackwood = ourConvention("myBlackWoodF");
    const bool goodTrumps = workRank(g.curSuit, 1) >= kQueen;
    g.newBidLevel = '1';
    ctx.strain = ctx.ourSuit;
    // The ace ask with shortness, the aces and good trumps.
    const bool askShape = blackwood ? plainSingleton()
                                    : ourConvention("myGerberF") && (hasVoid() || plainSingleton());
    if (askShape && g.combinedPoints >= 22 && slamAces() && goodTrumps &&
        !(g.bidderPoints < 22 && partnerIsPassedHand() && hasWeakSideSuit())) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        ctx.decided = 1;
        return kEnding;
    }
    // A void and the aces opposite a passed partner's jump shift: the small slam.
    if (g.levelAdvanced && g.combinedPoints >= 19 && hasVoid() &&
        ((suitWithLength(0) != ctx.lastCallStrain && aceCount() == 2 &&
          workRank(g.curSuit, 1) < kAce) ||
         aceCount() == 3) &&
        partnerIsPassedHand() && partnerMadeJumpShift() && !ourConvention("myDruryF")) {
        ctx.decide('6', ctx.ourSuit);
        return kEnding;
    }
    // Game in our major from two, or over their three-level bid.
    if (g.callLevel == '2') {
        if (g.callStrain == ctx.ourSuit) setOurJumpBid();
        ctx.decide('4', ctx.ourSuit);
        return kEnding;
    }
    if (g.callLevel == '3' && g.callStrain < ctx.ourSuit) {
        ctx.decide('4', ctx.ourSuit);
        return kEnding;
    }
    // After our jump, a control to cue-bid, or the ace ask when none is found.
    if (blackwood && shortSomewhere() && !singletonHonourNotAce() && g.combinedPoints >= 21 &&
        slamAces() && goodTrumps && ourSideMadeJumpBid() && !ourConvention("myLmtRF")) {
        const char cue = chooseCueBid();
        if (cue == '0') {
            askForAcesFourNotrump(ctx.decided, ctx.strain);
        } else {
            ctx.strain = cue;
            setSideCueBidMade();
        }
        ctx.decided = 1;
        return kEnding;
    }
    // Their four-level save over our low-level auction, below 21 points: double.
    if (g.callLevel == '4' && ctx.ourSuit < g.callStrain &&
        ourSavedCallA(static_cast<std::int32_t>(kCallLevel)) < '3' && g.combinedPoints < 21) {
        return doubleAtOnce(ctx);
    }
    // Six trumps, a plain singleton in their weak overcall's suit and two aces: the ace ask.
    if (ctx.callSuitLength >= 6 && g.combinedPoints >= 21 && ctx.lastCallLevel == '3' &&
        theirConvention("myweak_OvercallF") && blackwood &&
        plainSingletonIn(ctx.theirRecordedStrain) && aceCount() >= 2 && othersPassed() &&
        !(g.bidderPoints < 22 && hasWeakSideSuit()) && !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        ctx.decided = 1;
        return kEnding;
    }
    ctx.decide('1', ctx.ourSuit);
    return kEnding;
}

// Rules 8 to 13: partner's raise or suit, with our suit agreed or not.
ThirdCallRoute raisesAndOurSuit(ThirdCallContext& ctx, bool pt) {
    AGlobal& g = sharedGlobal();
    const char last = ctx.lastCallStrain;
    const bool ourSuitNamed = ctx.ourSuit != kNoStrain;
    // Rule 8: four cards of partner's one-level major: raise by strength.
    if (!ourSuitNamed && ctx.callSuitLength >= 4 && isMajorLetter(last) && g.callLevel == '1' &&
        !pt) {
        if (g.combinedPoints >= 20) {
            g.newBidLevel = '4';
        } else if (g.combinedPoints >= 16) {
            g.newBidLevel = '3';
            setOurJumpBid();
        } else {
            g.newBidLevel = '1';
        }
        raiseAndDecide(ctx, last);
        return kEnding;
    }
    // Rule 9: after partner's limit raise, 15 points: on to game in partner's strain (none to
    // bid when partner's last call was a pass).
    if (ourConvention("myLmtRF") && ourSuitNamed && g.combinedPoints >= 15 &&
        ourSideMadeJumpBid() && !isGameContract() &&
        (isMajorLetter(ctx.ourSuit) || g.combinedPoints >= 18) && last != kNoStrain) {
        ctx.decide('1', last);
        return kEnding;
    }
    // Rule 10: our suit agreed: by strength.
    if (ourSuitNamed) {
        if (g.combinedPoints >= 15 && ctx.ourBidStrain == last && madeJumpShift() &&
            !isGameContract()) {
            ctx.decide('1', ctx.ourSuit);
            return kEnding;
        }
        const bool minor = isMinorLetter(ctx.ourSuit);
        // Rules 12 and 13: no extras for our agreed suit: pass.
        if (g.combinedPoints < 16 || (g.combinedPoints < 19 && minor)) return passAtOnce();
        if (g.combinedPoints <= 18) {
            if (isGameContract() && g.callStrain == ctx.ourSuit && partnerIsPassedHand()) {
                return passAtOnce();
            }
            ctx.decide('1', ctx.ourSuit);
            return kEnding;
        }
        if (minor) {
            if (g.callLevel == '2') {
                setOurJumpBid();
                ctx.decide('4', ctx.ourSuit);
            } else {
                ctx.decide('1', ctx.ourSuit);
            }
            return kEnding;
        }
        // Rule 11: slam decisions with our major.
        return slamWithOurMajor(ctx);
    }
    // Rule 12: four cards of partner's major or notrump with 16 points: raise.
    if (ctx.callSuitLength >= 4 && majorOrNotrump(last) && g.combinedPoints >= 16) {
        raiseAndDecide(ctx, g.combinedPoints >= 19 ? '4' : '1', last);
        return kEnding;
    }
    // Rule 13: four cards of partner's suit otherwise: pass.
    if (ctx.callSuitLength >= 4) return passAtOnce();
    return ThirdCallRoute::NextBlock;
}

// Rules 14 and 15: no fit, partner's one-level answer: notrump, the jump or a reverse.
ThirdCallRoute rebidsAtTheOneLevel(ThirdCallContext& ctx, bool pt) {
    AGlobal& g = sharedGlobal();
    // Rule 14: our minor, partner's major and a balanced hand above our notrump: 2NT.
    if (isMinorLetter(ctx.ourBidStrain) && g.callLevel == '1' && !pt &&
        isMajorLetter(ctx.lastCallStrain) && isBalanced() && aboveOurNotrumpRange()) {
        setJumpShift(kNotrumpLetter);
        ctx.decide('2', kNotrumpLetter);
        return kEnding;
    }
    // Rule 15: a strict longest suit below the two level.
    if (ctx.longestLength == 0 || g.callLevel >= '2' || pt) return ThirdCallRoute::NextBlock;
    if (g.bidderHcp >= 17 &&
        (ourConvention("myACOLF") || (g.bidderPoints >= 19 && isMinorLetter(ctx.longestStrain))) &&
        !hasVoid() && !hasSingleton()) {
        if (g.bidderHcp < 19) {
            setJumpShift(kNotrumpLetter);
            ctx.decide('2', kNotrumpLetter);
        } else {
            ctx.decide('3', kNotrumpLetter);
        }
        return kEnding;
    }
    if (g.bidderHcp >= 16 && ctx.longestLength >= 6) {
        setOurJumpBid();
        ctx.decide('3', ctx.longestStrain);
        return kEnding;
    }
    const char f = firstSideSuitWithHonour();
    if (g.bidderPoints >= 19 && ctx.longestLength < 6 && f != kNoStrain && g.callLevel == '1' &&
        g.callBidder == partnerLetter()) {
        setJumpShift(f);
        setOurSideGameForcing(1);
        ctx.decide(g.callStrain < f ? '2' : '3', f);
        return kEnding;
    }
    const char w = unbidSuitWithHonour();
    if (g.bidderPoints >= 17 && ctx.longestLength < 6 && w > ctx.ourBidStrain &&
        (g.callLevel == '1' || (g.callLevel == '2' && ctx.longestStrain > g.callStrain))) {
        if (ourSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '2') setOurSideGameForcing(1);
        g.userCallMeaningA = 1;
        raiseAlert(g.alertReverse, kAlertReverseBid);
        ctx.decide(w);
        return kEnding;
    }
    return ThirdCallRoute::ClosingHandover;
}

// Rules 16 to 30: notrump rebids, new suits and slam tries over partner's notrump.
ThirdCallRoute notrumpAndNewSuits(ThirdCallContext& ctx, bool pt) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const char last = ctx.lastCallStrain;
    const bool partnersCall = ctx.lastCallMark == partner;
    const std::int32_t tricks = playingTricksLongSuit() + ctx.longestLength;
    const char u = unbidSuitFiveOrGoodFourExcept();
    // Rule 16: a good side suit of four below the two level.
    const char f = firstSideSuitWithHonour();
    if (g.callLevel < '2' && ((f > last && last < kSpadeLetter) || (f != kNoStrain && f < last))) {
        ctx.decide('1', f);
        return kEnding;
    }
    // Rules 17 and 18: partner's 1NT, or partner's minor: notrump.
    if (g.callLevel < '3') {
        if (ctx.lastCallLevel == '1' && pt && isBalanced() && g.bidderPoints >= 15) {
            const bool jump =
                g.callLevel == '1' &&
                (g.bidderHcp >= 19 || (g.bidderPoints >= 19 && checkTheirTransferOrBrozel(true)));
            if (jump) setOurJumpBid();
            ctx.decide(jump ? '3' : '1', kNotrumpLetter);
            return kEnding;
        }
        const bool longMinor = ctx.longestLength < 7 && isMinorLetter(ctx.longestStrain);
        const bool shakyLongSuit = ctx.longestLength == 0 ||
                                   (workRank(ctx.longestSuit, 3) < kJack && ctx.longestLength < 7);
        if ((partnersCall && ctx.callSuitLength < 4 && isBalanced() && g.bidderPoints >= 13 &&
             isMinorLetter(last)) ||
            (g.callLevel == '2' && partnersCall && longMinor && g.bidderPoints >= 13 && pt) ||
            (g.callLevel == '2' && partnersCall && shakyLongSuit && g.bidderPoints >= 15 && pt)) {
            ctx.decide('1', kNotrumpLetter);
            return kEnding;
        }
    }
    // Rule 19: partner's 2NT and a long suit with slam tricks: the ace ask.
    if (ctx.theirRecordedStrain == kUnset && g.callLevel == '2' && g.callBidder == partner &&
        ctx.longestLength >= 7 && pt && tricks >= 11 && g.combinedPoints >= 21 && aceCount() >= 2) {
        suspendConventionSwitches();
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        ctx.decided = 1;
        return kEnding;
    }
    // Rule 20: partner's 2NT and a six-card major: game with shortness and a good suit.
    if ((ctx.theirRecordedStrain != kUnset || g.callLevel == '2') && g.callLevel == '2' &&
        partnersCall && ctx.longestLength >= 6 && isMajorLetter(ctx.longestStrain) &&
        g.bidderPoints >= 13 && pt) {
        const bool game = shortSomewhere() && workRank(ctx.longestSuit, 3) >= kJack;
        ctx.decide(game ? '4' : '1', ctx.longestStrain);
        return kEnding;
    }
    // Rule 21: partner's 1NT over their bid: a good suit between theirs and ours.
    if (ctx.lastCallLevel == '1' && pt && g.callLevel <= '2' && g.callBidder != g.actingLetter &&
        g.callBidder != partner && u != kNoStrain && g.callStrain < u && u < ctx.ourBidStrain) {
        ctx.decide('1', u);
        return kEnding;
    }
    // Rule 22: every suit stopped and 16 HCP, no fit: notrump, the jump with 19.
    if (ctx.theirRecordedStrain == kUnset && g.callLevel < '4' && ctx.callSuitLength < 3 &&
        (isBalanced() || notFive422() == 0) && g.bidderHcp >= 16 && ctx.kind == 3 &&
        ctx.stoppedCount == 4) {
        if (g.bidderHcp < 19) {
            ctx.decide('1', kNotrumpLetter);
        } else {
            if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
            ctx.decide('3', kNotrumpLetter);
        }
        return kEnding;
    }
    // Rule 23: partner's notrump and a seven-card major headed by the queen third: game.
    if (pt && isMajorLetter(ctx.longestStrain) && ctx.longestLength >= 7 &&
        workRank(ctx.longestSuit, 3) == kQueen && g.combinedPoints >= 20) {
        ctx.decide('4', ctx.longestStrain);
        return kEnding;
    }
    // Rule 24: partner's three-level call without a fit, 16 HCP: a good suit of ours.
    if (ctx.callSuitLength < 4 && ctx.lastCallLevel == '3' && g.bidderHcp >= 16 && u != kNoStrain) {
        ctx.decide('1', u);
        return kEnding;
    }
    // Rule 25: partner's 1NT and their three-level bid, 19 HCP: 3NT balanced, else our suit.
    if (g.bidderHcp >= 19 && ctx.lastCallLevel == '1' && pt && !isPassedHand() &&
        partnerIsPassedHand() && ctx.theirLevel == '3' && u != kNoStrain) {
        ctx.decide('1', g.callLevel == '3' && isBalanced() ? kNotrumpLetter : u);
        return kEnding;
    }
    // Rule 26: partner's 1NT and their two-level bid, 20 points: our good suit.
    if (g.combinedPoints >= 20 && ctx.lastCallLevel == '1' && pt && currentCallByOpponent() &&
        g.callLevel == '2' && u != kNoStrain) {
        ctx.decide(u);
        return kEnding;
    }
    // Rule 27: partner's 1NT and a six-card major with ten tricks: game.
    if (g.combinedPoints >= 20 && g.bidderHcp < 19 && ctx.lastCallLevel == '1' && pt &&
        g.callBidder == partner && g.callLevel == '1' && ctx.longestLength >= 6 &&
        isMajorLetter(ctx.longestStrain) && tricks >= 10) {
        ctx.decide('4', ctx.longestStrain);
        return kEnding;
    }
    // Rule 28: three of partner's major or notrump after partner's jump shift: raise.
    if (ctx.callSuitLength > 2 && majorOrNotrump(last) && g.combinedPoints >= 19 &&
        partnerMadeJumpShift()) {
        raiseAndDecide(ctx, '1', last);
        return kEnding;
    }
    // Rule 29: two of partner's suit above theirs and 19-21 points: raise.
    if (ctx.theirBidder != kUnset && ctx.callSuitLength == 2 && majorOrNotrump(last) &&
        ctx.theirStrain < last && g.combinedPoints >= 19 && g.combinedPoints <= 21) {
        raiseAndDecide(ctx, '1', last);
        return kEnding;
    }
    // Rule 30: a strong hand without a long suit and their suit stopped: notrump; else pass.
    const bool notrumpOverTheirs = last < kHeartLetter && ctx.theirStrain > last &&
                                   g.callBidder != partner && g.callBidder != kDoubledMark &&
                                   g.callBidder != g.actingLetter && !hasVoid() &&
                                   checkTheirTransferOrBrozel(true);
    const bool notrumpOverPartners = g.callBidder == partner && !hasVoid() && !hasSingleton() &&
                                     checkTheirTransferOrBrozel(true) &&
                                     theirSeatMark() != kUnset && ctx.kind == 2 &&
                                     ctx.stoppedCount == 2;
    if (ctx.longestLength < 7 && ctx.callSuitLength < 4 && partnersCall && g.callLevel <= '3' &&
        g.bidderHcp >= 19 && (notrumpOverTheirs || notrumpOverPartners)) {
        ctx.decide(kNotrumpLetter);
        if (g.callLevel == '2') {
            g.newBidLevel = '3';
            setJumpShift(kNotrumpLetter);
        }
        return kEnding;
    }
    // Otherwise pass; but partner's answer below game to our strong opening that forces to
    // game (a positive answer to the strong 2C) is not passed: game is bid instead.
    if (const auto forced = gameTheStrongOpeningForces()) {
        ctx.decide(forced->level, forced->strain);
        return kEnding;
    }
    return passAtOnce();
}

// Rules 2 to 30: the call is ours again and the three other seats have passed.
ThirdCallRoute othersPassedRules(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char last = ctx.lastCallStrain;
    bool pt = last == kNotrumpLetter;
    // Rule 2: their side has bid: the closing competitive rules.
    if (theirSideBidFlag()) return ThirdCallRoute::ClosingHandover;
    if (last != kNoStrain) {
        // Rule 3: partner's two-level answer below our suit belongs to the general rebid rules,
        // which make the call.
        if (last < ctx.ourBidStrain && g.callLevel == '2' && ctx.theirBidder == kUnset) {
            thirdCallGeneralRules(ctx.decided, ctx.strain, ctx.stoppedCount, ctx.kind);
            if (ctx.ourBidStrain != kNotrumpLetter && !g.keepContractMark) saveCallD();
            return ThirdCallRoute::Ended;
        }
        // Partner's 3NT over our minor after partner's jump shift: pass without a void.
        if (g.bidderPoints < 19 && ctx.ourSuit == kNoStrain && last == kNotrumpLetter &&
            isMinorLetter(ctx.ourBidStrain) && ctx.lastCallLevel == '3' && partnerMadeJumpShift()) {
            if (!hasVoid()) return passAtOnce();
            pt = true;
        }
    }
    // Rule 4: our two-level major raised in competition, short in theirs: partner's strain.
    if (ctx.ourBidLevel == '2' && isMajorLetter(ctx.ourSuit) && g.combinedPoints >= 15 &&
        g.callLevel == '3' && ctx.theirStrain != kNotrumpLetter && lengthOf(ctx.theirStrain) <= 1) {
        ctx.decide(last);
        return kEnding;
    }
    // Rule 5: our notrump raised and a minimum in the standard style: pass.
    if (ctx.ourBidStrain == kNotrumpLetter && pt && g.bidderPoints < 14 &&
        (!ourConvention("myACOLF") || ourConvention("myMajOnly"))) {
        return passAtOnce();
    }
    // Rule 6: partner's jump to 3C over our 1D, a major stopped and 16 HCP: notrump.
    if (last == kClubLetter && ctx.lastCallLevel == '3' && ctx.callSuitLength < 3 &&
        ctx.theirBidder == kUnset && ctx.ourBidStrain == kDiamondLetter && ctx.ourBidLevel == '1' &&
        ctx.ourSuit == kNoStrain && partnerMadeJumpShift() && g.bidderHcp >= 16 && !hasVoid() &&
        (suitStopper(kSpades) || suitStopper(kHearts))) {
        ctx.decide(kNotrumpLetter);
        return kEnding;
    }
    // Rule 7: partner bid and we hold no extras: the closing competitive rules.
    if (last != kNoStrain && ((g.combinedPoints < 16 && ctx.ourSuit != kNoStrain) ||
                              (g.bidderPoints < 19 && ctx.ourSuit == kNoStrain))) {
        return ThirdCallRoute::ClosingHandover;
    }
    ThirdCallRoute route = raisesAndOurSuit(ctx, pt);
    if (route != ThirdCallRoute::NextBlock) return route;
    route = rebidsAtTheOneLevel(ctx, pt);
    if (route != ThirdCallRoute::NextBlock) return route;
    return notrumpAndNewSuits(ctx, pt);
}

}  // namespace

ThirdCallRoute otherSeatsPassedRules(ThirdCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool oursAgain = g.auctionCharC == g.actingLetter;
    // Rule 1: our opening, partner's suit with support and 16 points, all passed: raise.
    const bool fit = ctx.callSuitLength >= 4 ||
                     (ctx.callSuitLength == 3 && cardOf(ctx.lastCallStrain, 1) >= kJack);
    if (oursAgain && weOpened() && g.combinedPoints >= 16 && fit && othersPassed()) {
        raiseAndDecide(ctx, '1', ctx.lastCallStrain);
        return kEnding;
    }
    if (oursAgain && othersPassed() && (!theirSideFlagFBit() || !isOurStrongTwoBid())) {
        return othersPassedRules(ctx);
    }
    // Rule 31: our notrump raised by a passed partner, a minimum in the standard style: pass.
    if (oursAgain && rhoIsPassedHand() && partnerIsPassedHand() &&
        ctx.ourBidStrain == kNotrumpLetter && ctx.lastCallStrain == kNotrumpLetter &&
        g.bidderPoints < 14 && (!ourConvention("myACOLF") || ourConvention("myMajOnly"))) {
        return passAtOnce();
    }
    return ThirdCallRoute::ClosingHandover;
}
