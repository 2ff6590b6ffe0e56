// The third call of a suit-starting side when the opponents' last bid is notrump: their 1NT,
// 2NT or 3NT over our suit. Every rule ends the call.

#include <cstdint>

#include "engine/bidding/competitive_overcall/competitive_overcall_rules.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/third_call_after_answer.h"
#include "engine/bidding/opener_rebid/third_call_early_blocks.h"
#include "engine/bidding/opener_rebid/third_call_hand_tests.h"
#include "engine/bidding/opener_rebid/third_call_phrases.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// The call chosen by a slam or ace-asking routine, made at once.
ThirdCallRoute bidTheChosenCall(ThirdCallContext& ctx) {
    return bidAtOnce(ctx, ctx.strain);
}

// Partner's suit raised: our highest suit becomes it, and the bid is made at once.
ThirdCallRoute raiseAndBid(ThirdCallContext& ctx, char strain, char level) {
    raiseOurHighestSuitBid(strain);
    return bidAtOnce(ctx, level, strain);
}
ThirdCallRoute raiseAndBid(ThirdCallContext& ctx, char strain) {
    raiseOurHighestSuitBid(strain);
    return bidAtOnce(ctx, strain);
}

// Aces enough to look for slam: two, or one with the king of our suit.
bool acesForSlam() {
    return aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit());
}

// Our minor, or their notrump not a two-level opening: a slam or game in our suit is sound.
bool ourSuitPlays(const ThirdCallContext& ctx) {
    return isMinorLetter(ctx.ourBidStrain) || !theirSideFlagFBit();
}

// The current suit's top card.
Rank currentSuitTop() {
    return workRank(sharedGlobal().curSuit, 1);
}

// The entry test: with weak twos our two-level bid (other than clubs) or their 1NT behind a
// passed left-hand opponent goes to the main cascade.
bool handsToMainCascade(const ThirdCallContext& ctx) {
    const bool position =
        ctx.ourBidLevel == '2' || (ctx.theirLevel == '1' && lhoIsPassedHand());
    return position && ourConvention("myTwoWeakBidF") &&
           !(ctx.ourBidLevel == '2' && ctx.ourBidStrain != kClubLetter);
}

// Rules 1 and 2: partner's long suit, and the grand slam force or slam over their 2NT.
ThirdCallRoute openingRules(ThirdCallContext& ctx, bool& ended) {
    AGlobal& g = sharedGlobal();
    ended = true;
    // Rule 1: partner bid and we have no suit yet: six cards of our own are shown.
    if (ctx.ourBidCaller == partnerLetter() && g.callLevel < '4' && ctx.ourSuit == kNoStrain &&
        ctx.longestLength >= 6 && !isGameContract() && g.bidderPoints >= 6) {
        return bidAtOnce(ctx, '1', ctx.longestStrain);
    }
    // Rule 2: partner's game in our major over their 2NT, with 19 HCP, shortness and aces.
    const bool shortness =
        hasVoid() ||
        (hasSingleton() && (!singletonHonourNotAce() || g.bidderHcp >= 22) && !slamAskUnsafe());
    if (isMajorLetter(ctx.ourSuit) && isGameContract() && ctx.lastCallLevel == '4' &&
        ctx.theirLevel == '2' && g.bidderHcp >= 19 && shortness && acesForSlam()) {
        if (!hasSingleton()) {
            if (grandSlamForceReady()) {
                g.grandSlamForceLetter() = g.actingLetter;
                raiseAlert(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
                return bidAtOnce(ctx, '5', kNotrumpLetter);
            }
            return bidAtOnce(ctx, '6', ctx.ourSuit);
        }
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return bidTheChosenCall(ctx);
    }
    ended = false;
    return ThirdCallRoute::NextBlock;
}

// Rules 3 and 4: our suit named.
bool ourSuitRules(ThirdCallContext& ctx, ThirdCallRoute& route) {
    const AGlobal& g = sharedGlobal();
    // Rule 3: their five-level bid in our short suit, with three aces and a long suit: six.
    const bool shortInTheirs =
        suitWithLength(0) == g.callStrain ||
        (suitWithLength(1) == g.callStrain && !singletonHonourNotAce());
    if (g.callLevel == '5' && ctx.lastCallLevel == '4' && ctx.theirLevel == '2' &&
        g.combinedPoints >= 22 && aceCount() >= 3 && ctx.longestLength >= 6 && shortInTheirs &&
        ourSuitPlays(ctx)) {
        route = bidAtOnce(ctx, '6', ctx.ourSuit);
        return true;
    }
    // Rule 4: partner's game over their 2NT after their earlier call: our suit once more.
    if (isGameContract() && ctx.lastCallLevel == '4' && ctx.theirLevel == '2' &&
        ctx.theirSavedBidder != kUnset && ctx.theirSavedBidder != kDoubledMark &&
        g.combinedPoints >= 14 && ourSuitPlays(ctx)) {
        route = bidAtOnce(ctx, '1', ctx.ourSuit);
        return true;
    }
    return false;
}

// Rules 5 to 12: no suit of ours named yet.
bool noSuitRules(ThirdCallContext& ctx, ThirdCallRoute& route) {
    const AGlobal& g = sharedGlobal();
    const bool newStrain = ctx.lastCallStrain != ctx.ourBidStrain;
    const bool bothMajorOrNotrump =
        majorOrNotrump(ctx.lastCallStrain) && majorOrNotrump(ctx.ourBidStrain);
    const bool partnersMajor = newStrain && isMajorLetter(ctx.lastCallStrain);
    // Rule 5: 21 points and a long major over their 2NT: the major.
    if (g.combinedPoints >= 21 && isMajorLetter(ctx.longestStrain) && isGameContract() &&
        ctx.theirLevel == '2') {
        route = bidAtOnce(ctx, '1', ctx.longestStrain);
        return true;
    }
    // Rule 6: partner doubled their 2NT runout and our trumps cover the level: double.
    if (partnerHasDoubled() && g.callLevel <= '3' && ctx.theirLevel == '2' &&
        ctx.theirSavedBidder == ctx.theirBidder && enoughTricksInContractSuit() &&
        lengthCoversCallLevel()) {
        route = doubleAtOnce(ctx);
        return true;
    }
    // Rule 7: 23 points and a fit for partner's major: ask for aces.
    if (g.combinedPoints >= 23 && partnersMajor && majorOrNotrump(ctx.ourBidStrain) &&
        fitsPartnersSuit(ctx) && g.callLevel <= '3' && ctx.theirLevel == '2' &&
        !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        route = bidTheChosenCall(ctx);
        return true;
    }
    // Rule 8: four cards of partner's new major or notrump strain and 19 points: raise.
    if (!isGameContract() && g.combinedPoints >= 19 && ctx.longestLength <= 7 &&
        ctx.theirLevel == '2' && newStrain && bothMajorOrNotrump && ctx.callSuitLength >= 4) {
        route = raiseAndBid(ctx, ctx.lastCallStrain, '1');
        return true;
    }
    // Rule 9: 15 points and a six-card major of our own.
    if (!isGameContract() && g.bidderPoints >= 15 && ctx.longestLength >= 6 &&
        isMajorLetter(ctx.longestStrain) && ctx.theirLevel == '2' && newStrain &&
        bothMajorOrNotrump) {
        route = bidAtOnce(ctx, '1', ctx.longestStrain);
        return true;
    }
    // Rule 10: 16 points and a fit for partner's new major over their 2NT.
    if (g.combinedPoints >= 16 && partnersMajor && majorOrNotrump(ctx.ourBidStrain) &&
        fitsPartnersSuit(ctx) && g.callLevel <= '3' && ctx.theirLevel == '2') {
        route = raiseAndBid(ctx, ctx.lastCallStrain, '1');
        return true;
    }
    // Rule 11: partner's jump shift in a major and a fit, over their 1NT.
    if (g.combinedPoints >= 16 && partnerMadeJumpShift() && partnersMajor &&
        fitsPartnersSuit(ctx) && ctx.theirLevel == '1' &&
        (g.callBidder == partnerLetter() || !isGameContract())) {
        route = raiseAndBid(ctx, ctx.lastCallStrain, '1');
        return true;
    }
    // Rule 12: both minors held, 16 points: notrump.
    if (g.callLevel < '4' && g.bidderPoints >= 16 && ctx.longestLength <= 6 &&
        bothMinorsStopped() && newStrain && bothMajorOrNotrump && ctx.theirLevel == '2') {
        route = bidAtOnce(ctx, '1', kNotrumpLetter);
        return true;
    }
    return false;
}

// Rules 13 to 16: slam tries over their 2NT and the answer to their 3NT over our minor.
bool twoAndThreeLevelTail(ThirdCallContext& ctx, ThirdCallRoute& route) {
    AGlobal& g = sharedGlobal();
    // Rule 13: 22 points with a minor singleton or void and the aces: slam.
    if (ctx.ourSuit != kNoStrain && ctx.theirLevel == '2' && g.combinedPoints >= 22) {
        const Suit singleton = lengthOfSuit(kClubs) == 1      ? kClubs
                               : lengthOfSuit(kDiamonds) == 1 ? kDiamonds
                                                              : kNoSuit;
        const bool minorVoid = lengthOfSuit(kClubs) == 0 || lengthOfSuit(kDiamonds) == 0;
        const bool goodSingleton = singleton != kNoSuit && g.callLevel <= '4' && acesForSlam() &&
                                   (workRank(singleton, 1) == kAce || workRank(singleton, 1) < kTen);
        if (goodSingleton || (minorVoid && aceCount() == 3)) {
            // With the void, six of partner's strain at once; after his pass there is no
            // strain of his to bid six of, and the hand asks for aces instead.
            if (minorVoid && namesStrain(ctx.lastCallStrain)) {
                route = bidAtOnce(ctx, '6', ctx.lastCallStrain);
                return true;
            }
            askForAcesFourNotrump(ctx.decided, ctx.strain);
            route = bidTheChosenCall(ctx);
            return true;
        }
    }
    // Rule 14: partner's clubs over their 2NT after our hearts: hearts, the five level with a
    // minor void and 18 points.
    if (ctx.theirLevel == '2' && ctx.ourSuit == kHeartLetter && ctx.lastCallStrain == kClubLetter &&
        g.combinedPoints >= 14 &&
        (g.callLevel == '3' || (g.callLevel == '4' && g.callBidder != partnerLetter()))) {
        if (g.combinedPoints >= 18 && (lengthOfSuit(kClubs) == 0 || lengthOfSuit(kDiamonds) == 0)) {
            g.newBidLevel = '5';
        }
        route = bidAtOnce(ctx, kHeartLetter);
        return true;
    }
    // Rule 15: partner's strain below game with our major and 18 points; six with a void, two
    // aces and no ace in the current suit.
    if (ctx.lastCallStrain != kNoStrain && ctx.theirLevel == '2' && !isGameContract() &&
        g.combinedPoints >= 18 && isMajorLetter(ctx.ourSuit)) {
        const bool slam = g.combinedPoints >= 19 && hasVoid() && aceCount() >= 2 &&
                          currentSuitTop() < kAce;
        route = bidAtOnce(ctx, slam ? '6' : '1', ctx.lastCallStrain);
        return true;
    }
    // Rule 16: their 3NT over our minor opening.
    if (ctx.theirLevel == '3' && ctx.ourBidLevel == '1' && isMinorLetter(ctx.ourBidStrain)) {
        if (ctx.lastCallMark == kDoubledMark) {
            route = passAtOnce();
            return true;
        }
        const bool slamValues =
            g.combinedPoints >= 24 ||
            (g.combinedPoints >= 20 &&
             (hasSingleton() || (hasVoid() && isMajorLetter(ctx.lastCallStrain))));
        if (slamValues && isMajorLetter(ctx.lastCallStrain) && fitsPartnersSuit(ctx) &&
            !slamAskUnsafe()) {
            askForAcesFourNotrump(ctx.decided, ctx.strain);
            raiseOurHighestSuitBid(ctx.lastCallStrain);
            route = bidTheChosenCall(ctx);
            return true;
        }
        if (ctx.lastCallStrain < kHeartLetter && g.callBidder == partnerLetter()) {
            char major = kHeartLetter;
            if (workRank(kHearts, 3) == kQueen) {
                major = kHeartLetter;
            } else if (workRank(kSpades, 3) == kQueen) {
                major = kSpadeLetter;
            } else if (ctx.lastCallStrain != kDiamondLetter) {
                major = kHeartLetter;
            } else if (lengthOfSuit(kSpades) >= lengthOfSuit(kHearts)) {
                major = kSpadeLetter;
            }
            route = bidAtOnce(ctx, '1', major);
            return true;
        }
        if (g.callBidder == partnerLetter() || g.callBidder == g.actingLetter ||
            g.callBidder == kRedoubledMark) {
            route = passAtOnce();
        } else {
            route = doubleAtOnce(ctx);
        }
        return true;
    }
    return false;
}

// Rules 17 to 19: at the Advanced level, their 2NT after partner's three-level call.
ThirdCallRoute advancedTail(ThirdCallContext& ctx, bool fromNoSuit) {
    AGlobal& g = sharedGlobal();
    // Rule 17: their five-level minor over our major: the other major with five good cards.
    if (isMajorLetter(ctx.ourSuit) && ctx.callSuitLength <= 5 && g.combinedPoints >= 19 &&
        g.callLevel == '5' && isMinorLetter(g.callStrain) && g.callBidder != partnerLetter()) {
        char other = kNoStrain;
        if (ctx.ourBidStrain == kSpadeLetter && lengthOfSuit(kHearts) >= 5 &&
            workRank(kHearts, 3) >= kJack) {
            other = kHeartLetter;
        } else if (ctx.ourBidStrain == kHeartLetter && lengthOfSuit(kSpades) >= 5 &&
                   workRank(kSpades, 3) >= kJack) {
            other = kSpadeLetter;
        }
        if (other != kNoStrain) {
            ctx.strain = other;
            makeCall(other);
            setOurSideFlagB();
            if (g.callBidder == g.actingLetter) saveCallD();
            return ThirdCallRoute::Ended;
        }
    }
    // Rule 18: our suit with length or values.
    if (ctx.ourSuit != kNoStrain &&
        (ctx.callSuitLength >= 6 || g.combinedPoints >= 17 ||
         (g.combinedPoints >= 15 && g.callLevel < '5'))) {
        return bidAtOnce(ctx, '1', ctx.ourSuit);
    }
    // Rule 19: no suit of ours yet: partner's suit with three cards, a long major, our own bid
    // again, or notrump.
    if (fromNoSuit &&
        (g.combinedPoints >= 19 || g.callLevel < '4' || g.callBidder == partnerLetter())) {
        if (ctx.callSuitLength >= 3) return raiseAndBid(ctx, ctx.lastCallStrain, '1');
        if (g.callLevel == '3' && ctx.longestLength >= 7 &&
            playingTricksLongSuit() + ctx.longestLength >= 10 &&
            isMajorLetter(ctx.longestStrain) && ctx.callSuitLength <= 2) {
            return bidAtOnce(ctx, '1', ctx.longestStrain);
        }
        if (g.callBidder == ctx.ourBidCaller && g.callLevel != '3') {
            return bidAtOnce(ctx, '1', ctx.ourBidStrain);
        }
        if (g.callBidder == ctx.ourBidCaller && g.callLevel == '3' &&
            ctx.ourBidStrain < kHeartLetter && g.callBidder == ctx.lastCallMark &&
            g.combinedPoints <= 8 && !suitStopper(strainIndex(otherMajorThanTheirStrain()))) {
            return passAtOnce();
        }
        if (g.callLevel == '3' && !hasVoid()) return bidAtOnce(ctx, '1', kNotrumpLetter);
        return bidAtOnce(ctx, '1', ctx.ourBidStrain);
    }
    if (ctx.ourSuit != kNoStrain) {
        if (g.callLevel > '4') return passAtOnce();
        if (g.combinedPoints >= 15 && isMajorLetter(ctx.ourSuit)) {
            return bidAtOnce(ctx, '1', ctx.ourSuit);
        }
        if (g.combinedPoints >= 18 && isMinorLetter(ctx.ourSuit) && lengthOf(ctx.ourSuit) >= 5) {
            setOurJumpBid();
            return bidAtOnce(ctx, '5', ctx.ourSuit);
        }
        return passAtOnce();
    }
    if (fromNoSuit && isMajorLetter(ctx.lastCallStrain) && ctx.callSuitLength >= 3 &&
        currentSuitTop() >= kQueen && g.combinedPoints >= 16) {
        return raiseAndBid(ctx, ctx.lastCallStrain);
    }
    return passAtOnce();
}

// Rules 20 to 37: the other positions, ending in the overcall rules.
ThirdCallRoute otherPositions(ThirdCallContext& ctx, bool fromNoSuit) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const std::int32_t tricks = playingTricksLongSuit() + ctx.longestLength;
    const Rank longestTop = workRank(ctx.longestSuit, 1);
    const Rank longestSecond = workRank(ctx.longestSuit, 2);
    const bool opponentsCall = g.callBidder != partner && g.callBidder != kDoubledMark &&
                               g.callBidder != g.actingLetter;
    // Rule 20: partner's two-level major with four cards and an opening hand: raise.
    if (ctx.lastCallStrain != kNotrumpLetter && ctx.lastCallLevel == '2' &&
        ctx.callSuitLength >= 4 && isMajorLetter(ctx.lastCallStrain) && g.combinedPoints >= 13 &&
        g.bidderHcp >= 13) {
        return raiseAndBid(ctx, ctx.lastCallStrain, '1');
    }
    // Rule 21: partner's four-level major with no more cards there than in our own bid: ours.
    if (ctx.theirLevel == '1' && fromNoSuit && ctx.ourBidCaller == ctx.savedCaller &&
        ctx.longestLength <= 5 && g.callLevel == '4' && isMajorLetter(ctx.lastCallStrain) &&
        ctx.lastCallStrain != ctx.ourBidStrain && ctx.callSuitLength <= ctx.bidSuitLength) {
        return raiseAndBid(ctx, ctx.ourBidStrain, '1');
    }
    // Rule 22: partner has bid game.
    if (isGameContract() && g.callBidder == partner) return passAtOnce();
    // Rule 23: a fit for partner's two-level major over their 2NT.
    if (ctx.theirLevel == '2' && ctx.longestLength <= 5 && fromNoSuit && g.callLevel == '2' &&
        isMajorLetter(ctx.lastCallStrain) && majorOrNotrump(ctx.ourBidStrain) &&
        (ctx.callSuitLength >= 4 || (ctx.callSuitLength == 3 && currentSuitTop() >= kJack))) {
        return raiseAndBid(ctx, ctx.lastCallStrain, '1');
    }
    // Rule 24: partner doubled; a good six-card suit not vulnerable competes.
    if (g.callLevel <= '2' && opponentsCall && ctx.longestLength >= 6 && fromNoSuit &&
        longestSecond >= kTen && longestTop >= kQueen && !ourSideVulnerable() &&
        g.combinedPoints >= 16 && partnerHasDoubled()) {
        return bidAtOnce(ctx, ctx.longestStrain);
    }
    // Rule 25: partner doubled their 1NT runout at the one level: a five-card suit with tricks.
    if (g.callLevel == '1' && partnerHasDoubled() && ctx.theirLevel == '1' &&
        ctx.longestLength >= 5 && tricks >= 8) {
        return bidAtOnce(ctx, ctx.longestStrain);
    }
    // Rule 26: otherwise partner's double stands, unless spades and clubs wait to be shown.
    if (partnerHasDoubled() &&
        !(ctx.twinSuit == kSpadeLetter && ctx.ourBidStrain == kClubLetter)) {
        return passAtOnce();
    }
    // Rule 27: their four-level bid: our good six-card suit not vulnerable.
    if (g.callLevel == '4' && ctx.ourSuit != kNoStrain && ctx.longestLength >= 6 &&
        longestSecond >= kJack && g.combinedPoints >= 16 && !ourSideVulnerable()) {
        return bidAtOnce(ctx, ctx.ourSuit);
    }
    // Rule 28: their 3NT run to the five level after partner's pass, partner a passed hand.
    if (!g.levelBasic && ctx.lastCallStrain == kNoStrain && g.callLevel > '4' && fromNoSuit &&
        ctx.theirLevel == '3' && theirSeatMark() != kUnset && partnerIsPassedHand()) {
        return passAtOnce();
    }
    // Rule 29: their five-level bid over our major as third in the auction: our long major.
    const char thirdLetter = g.auctionLetters[3];
    if (g.callLevel == '5' && isMajorLetter(ctx.ourSuit) && ctx.longestLength >= 6 &&
        thirdLetter == g.actingLetter && ctx.lastCallStrain == kNoStrain &&
        ctx.ourBidLevel == '1' && ctx.ourBidCaller != thirdLetter && ctx.theirLevel == '2' &&
        g.combinedPoints >= 16) {
        return bidAtOnce(ctx, ctx.ourSuit);
    }
    // Rule 30: over their 1NT, partner's three-level call and our six-card major with tricks.
    const bool shortCurrent = workRank(g.curSuit, 3) == kNoCard;
    const bool freshMajor = isMajorLetter(ctx.longestStrain) && !isPassedHand() &&
                            ctx.theirLevel == '1' && !partnerIsPassedHand() &&
                            g.callBidder == partner && ctx.longestLength >= 6 &&
                            ourSeatMark() == kUnset && ctx.longestStrain > g.callStrain;
    if (g.bidderHcp >= 10 && g.callLevel == '3' && freshMajor && tricks >= 9 && shortCurrent) {
        return bidAtOnce(ctx, ctx.longestStrain);
    }
    // Rule 31: the same at the two level with an opening hand and a short current suit.
    if (g.bidderHcp >= 12 && g.combinedPoints >= 16 && g.callLevel == '2' && freshMajor &&
        tricks >= 10 && workRank(g.curSuit, 2) == kNoCard) {
        return bidAtOnce(ctx, ctx.longestStrain);
    }
    // Rule 32: a passed hand back to partner's bid with more cards there.
    if (ctx.ourBidCaller == partner && g.callLevel <= '2' && fromNoSuit && isPassedHand() &&
        ctx.lastCallStrain != ctx.ourBidStrain && ctx.theirLevel == '1' &&
        g.combinedPoints >= 5 && ctx.bidSuitLength > ctx.callSuitLength &&
        ctx.ourBidStrain > g.callStrain && majorOrNotrump(ctx.ourBidStrain) && ctx.kind <= 2 &&
        ctx.stoppedCount <= 1) {
        return raiseAndBid(ctx, ctx.ourBidStrain);
    }
    // Rule 33: partner raised our major over their 1NT: game with 19 points at the two level.
    if (ctx.ourBidCaller != partner && g.callLevel <= '3' && g.callBidder == partner &&
        isMajorLetter(ctx.ourSuit) && !isPassedHand() && ctx.theirLevel == '1' &&
        g.combinedPoints >= 16 && majorOrNotrump(ctx.ourBidStrain) && ctx.callSuitLength >= 5 &&
        ourSeatMark() == kUnset) {
        if (g.callLevel == '2' && g.combinedPoints >= 19) {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
        return bidAtOnce(ctx, ctx.ourSuit);
    }
    // Rule 34: a passed hand gives preference to partner's first major or notrump.
    if (ctx.ourBidCaller == partner && g.callLevel <= '2' &&
        ctx.lastCallStrain < kHeartLetter && g.callBidder == partner && fromNoSuit &&
        isPassedHand() && ctx.theirLevel == '1' && majorOrNotrump(ctx.ourBidStrain) &&
        ctx.bidSuitLength >= 2 && ctx.bidSuitLength + 1 >= ctx.callSuitLength &&
        ourSeatMark() == kUnset) {
        return raiseAndBid(ctx, ctx.ourBidStrain);
    }
    // Rule 35: partner's two-level major over their 1NT and 19 points: the jump to game.
    if (ctx.longestLength <= 5 && ctx.theirLevel == '1' && fromNoSuit && g.callLevel == '2' &&
        g.callBidder == partner && isMajorLetter(ctx.lastCallStrain) &&
        ctx.ourBidStrain < kHeartLetter &&
        (ctx.callSuitLength >= 4 || (ctx.callSuitLength == 3 && currentSuitTop() >= kJack)) &&
        g.combinedPoints >= 19) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        setOurJumpBid();
        return bidAtOnce(ctx, '4', ctx.lastCallStrain);
    }
    // Rule 36: our weak two answered by partner after their two-level opening: the weak-two
    // opener's rebid rules.
    if (ctx.ourBidCaller == g.actingLetter && g.callBidder == partner && theirSideFlagFBit() &&
        !isOurStrongTwoBid()) {
        weakTwoOpenerRebidRules(ctx.decided, ctx.strain);
        // Without a strain chosen (partner's answer made on the bidding box leaves our side's
        // bid records empty) there is no bid to make, and the opener passes.
        if (g.keepContractMark || (ctx.strain == kNoStrain && !g.doubleMark)) {
            return passAtOnce();
        }
        return bidTheChosenCall(ctx);
    }
    // Rule 37: otherwise the overcall rules of the two-level and overcall positions. They may
    // end without a call (none of their rules fits the hand): the seat then passes.
    competitiveOvercallRules(ctx.stoppedCount);
    if (!ctx.callRecorded()) return passAtOnce();
    if (g.callBidder == g.actingLetter) saveCallD();
    return ThirdCallRoute::Ended;
}

}  // namespace

ThirdCallRoute rebidOverTheirNotrump(ThirdCallContext& ctx) {
    if (handsToMainCascade(ctx)) return ThirdCallRoute::NextBlock;
    bool ended = false;
    ThirdCallRoute route = openingRules(ctx, ended);
    if (ended) return route;

    const bool fromNoSuit = ctx.ourSuit == kNoStrain;
    if (!fromNoSuit && ourSuitRules(ctx, route)) return route;
    if (fromNoSuit && noSuitRules(ctx, route)) return route;
    if (twoAndThreeLevelTail(ctx, route)) return route;

    const AGlobal& g = sharedGlobal();
    if (ctx.theirLevel == '2' && g.levelAdvanced && ctx.lastCallLevel == '3') {
        // Our minor after their two-level opening goes on to the other positions, except a
        // diamond opening played with Benjamin twos.
        const bool skip = ctx.ourBidStrain != kClubLetter && theirSideFlagFBit() &&
                          !(ourConvention("myBenjF") && ctx.ourBidStrain == kDiamondLetter);
        if (!skip) return advancedTail(ctx, fromNoSuit);
    }
    return otherPositions(ctx, fromNoSuit);
}
