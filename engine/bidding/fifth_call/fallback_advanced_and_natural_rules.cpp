// The fallback rules of every level of play and every strong-bid mark (rules 56 to 87): the
// Advanced-level passes, the rules after partner's 2NT and after jumps, the game and slam
// tries, the rules over partner's 1NT and after game by partner, and the natural continuation
// after our notrump, which always makes the call once its entry test passes.
#include "engine/bidding/fifth_call/fifth_call_fallback_context.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_groups.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/two_suiter_other_suit.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Rules 56 to 65: Advanced-level passes, after partner's 2NT, and after jumps.
void advancedAndTwoNotrumpRules(FifthCallFallbackContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 56. At the Advanced level with a help suit noted: pass.
    if (g.levelAdvanced && g.playMemoSuitB != 0) {
        ctx.passAndMark();
        return;
    }
    // 57. At the Advanced level, a major agreed and partner's three-level call: pass.
    if (g.levelAdvanced && ctx.lastCallLevel == '3' && ctx.highSuit >= kHeartLetter &&
        ctx.lastBidStrain == ctx.savedAStrain && ctx.savedDStrain != ctx.savedAStrain) {
        ctx.passAndMark();
        return;
    }
    // 58. Partner's strong 2NT, support for our first suit: back to it.
    if (g.userCallMeaningA && ctx.highSuit == kNoStrain && g.callLevel < '4' &&
        ctx.lastCallIs('2', kNotrumpLetter) && g.bidderPoints >= 15 && ctx.longLength <= 5 &&
        ctx.savedALength >= (ctx.savedAStrain >= kHeartLetter ? 3 : 4)) {
        ctx.raiseAndBid('1', ctx.savedAStrain);
        return;
    }
    // 59. Partner's 2NT after our two-over-one, a two-suiter: an unbid suit.
    if (ctx.lastCallIs('2', kNotrumpLetter) && ctx.highSuit == kNoStrain && ctx.twoOverOne &&
        g.bidderPoints >= 16 && !isGameContract() &&
        (equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0')) {
        if (const char suit = unbidSuitFiveOrGoodFourExcept(); suit != kNoStrain) {
            ctx.bidCheapest(suit);
            return;
        }
    }
    // 60. Partner's 2NT at the Advanced level, a singleton ace: notrump.
    if (!ctx.twoOverOne && g.levelAdvanced && ctx.highSuit == kNoStrain &&
        ctx.lastCallIs('2', kNotrumpLetter) && unbidFourthSuit(ctx.jumpShift != 0) != kNoStrain &&
        g.bidderPoints >= 15 && ctx.longLength <= 5 && hasSingleton() &&
        cardOf(suitWithLength(1), 1) == kAce) {
        ctx.bidCheapest(kNotrumpLetter);
        return;
    }
    // 61. A major agreed with 19 points over partner's 3NT: game in the major.
    if (ctx.highSuit >= kHeartLetter && g.bidderPoints >= 19 &&
        ctx.lastCallIs('3', kNotrumpLetter) && g.callLevel < '4') {
        ctx.bid('4', ctx.highSuit);
        return;
    }
    // 62. Partner raised our minor over their doubled major, no values: pass.
    if (!ourSideMadeJumpBid() && FifthCallFallbackContext::partnersCurrentBid() &&
        ctx.lastCallStrain == ctx.highSuit && ctx.highSuit != kNoStrain && !isGameContract() &&
        ctx.savedAStrain == ctx.highSuit && theirSideBidFlag() &&
        ctx.savedDStrain != ctx.highSuit && ctx.lastBidStrain == ctx.savedAStrain &&
        ctx.lastBidStrain < kHeartLetter && ctx.theirStrain >= kHeartLetter &&
        theirSavedCallA(kCallLetter) == kDoubledMark && g.combinedPoints < 9) {
        ctx.passAndMark();
        return;
    }
    // 63. Partner raised our first suit over their bidding: four of it.
    if (ctx.lastCallStrain == ctx.highSuit && ctx.highSuit != kNoStrain && !ourSideMadeJumpBid() &&
        !isGameContract() && theirSideBidFlag() && ctx.savedAStrain == ctx.highSuit &&
        g.bidderPoints < 19 && ctx.savedDStrain != ctx.highSuit &&
        ctx.lastBidStrain == ctx.savedAStrain) {
        ctx.bid('4', ctx.savedAStrain);
        return;
    }
    // 64. Partner's jump in a higher suit over their bid, a seven-card suit: our suit, five of
    // a good minor with 22.
    if (ourSideMadeJumpBid() && ctx.longLength >= 7 && ctx.highSuit == kNoStrain &&
        ctx.savedALevel == '1' && ctx.lastCallLength <= 2 && ctx.lastBidLetter != ctx.savedDLetter &&
        ctx.savedAStrain != ctx.lastCallStrain && ctx.savedAStrain < ctx.lastCallStrain &&
        g.callLevel < '5' && ctx.theirBidStrain != kUnset && !theirSideBidFlag() &&
        g.bidderPoints < 26) {
        const bool fiveOfMinor = workRank(ctx.longSuit, 3) == kQueen && ctx.longSuitIsMinor() &&
                                 g.callLevel < '5' && g.combinedPoints >= 22;
        ctx.bid(fiveOfMinor ? '5' : '1', ctx.longLetter);
        return;
    }
    // 65. The same jump with their suit stopped: 3NT.
    if (ourSideMadeJumpBid() && ctx.lastCallStrain != ctx.savedAStrain && ctx.savedALevel == '1' &&
        ctx.savedAStrain < ctx.lastCallStrain &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain != kNotrumpLetter)) &&
        ctx.theirBidStrain != kUnset && checkTheirTransferOrBrozel(true) && !theirSideBidFlag() &&
        g.bidderPoints < 26 && ctx.lastBidStrain < 'e') {
        ctx.bid('3', kNotrumpLetter);
    }
}

// Rules 66 and 67: game tries. Rule 66 at the Advanced level with the strong meaning clear;
// rule 67 below the Advanced level, or after rule 66.
void gameTryRules(FifthCallFallbackContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.levelAdvanced && g.userCallMeaningA) return;
    // 66. Partner's game in a major after a negative start, below 22: pass.
    if (g.levelAdvanced && g.auctionCharB == partnerLetter() && isGameContract() &&
        theirSavedCallA(kCallLevel) < '3' && g.combinedPoints < 22 &&
        ctx.lastCallStrain >= kHeartLetter) {
        ctx.passAndMark();
        return;
    }
    // 67. A long suit with a void and few aces after partner's new major: our suit, five of a
    // minor.
    if (!g.userCallMeaningA && ctx.savedAStrain != kNotrumpLetter && g.callLevel < '5' &&
        ctx.lastCallStrain != ctx.savedAStrain && isMajorLetter(ctx.lastCallStrain) &&
        g.combinedPoints >= 19 && g.combinedPoints <= 21 && ctx.savedALevel == '1' &&
        ctx.lastCallLevel > '2' && ctx.lastCallLength <= 3 && ctx.theirBidLetter == kUnset &&
        hasVoid() && ctx.longLetter != ctx.lastCallStrain && ctx.longLength >= 7 &&
        playingTricksLongSuit() + ctx.longLength >= 10 && aceCount() < 2) {
        if (ctx.longSuitIsMinor()) {
            ctx.bid('5', ctx.longLetter);
        } else {
            ctx.bidAtHeldLevel(ctx.longLetter);
        }
    }
}

// Rules 68 to 72: slam tries.
void slamTryRules(FifthCallFallbackContext& ctx) {
    AGlobal& g = sharedGlobal();
    // 68. Game forcing, partner's three-level major agreed with shortness: raise it.
    if (!ctx.notGameForcing() && !g.userCallMeaningA && g.callLevel < '4' &&
        theirSavedCallA(kCallLevel) < '3' && g.combinedPoints >= 19 &&
        ctx.lastCallStrain == ctx.savedAStrain && ctx.lastCallLevel == '3' &&
        ctx.lastCallStrain >= kHeartLetter && ctx.lastCallLength >= 3 && ctx.losers <= 10 &&
        (hasSingleton() || hasVoid()) && ctx.savedDStrain == ctx.theirBidStrain &&
        !theirSideBidFlag()) {
        ctx.raiseAndBidAtHeldLevel(ctx.savedAStrain);
        return;
    }
    // 69. At the Advanced level, support for partner's major with shortness: ask for aces.
    // A combined count of exactly 19 is noted in the seat letters when the test reaches it.
    if (g.levelAdvanced && !g.userCallMeaningA && g.callLevel < '5' && !partnerIsPassedHand() &&
        theirSavedCallA(kCallLevel) < '3' && g.combinedPoints >= 19 &&
        ctx.lastCallStrain >= kHeartLetter && ctx.lastCallLevel > '2' &&
        ctx.lastCallLength >= 3 && ctx.losers <= 10 &&
        (!(ourConvention("myLmtRF") && ourSideMadeJumpBid() && ctx.savedALevel == '3') ||
         partnerMadeJumpShift()) &&
        (hasSingleton() || hasVoid()) && !theirSideBidFlag()) {
        if (g.combinedPoints == 19) g.auctionLetters[3] = g.actingLetter;
        const bool minimumAtGame = g.combinedPoints == 19 && isGameContract() &&
                                   g.bidderHcp < 18 && ctx.savedALevel == '2' &&
                                   ctx.savedAStrain == ctx.lastBidStrain;
        if (!minimumAtGame && !slamAskUnsafe()) {
            if (ctx.highSuit == kNoStrain) raiseOurHighestSuitBid(ctx.lastCallStrain);
            ctx.askForAces();
            return;
        }
    }
    // 70. Partner's jump shift with a long suit of ours and a singleton in partner's suit:
    // ask for aces.
    if (ctx.highSuit == kNoStrain && g.bidderPoints >= 16 && ctx.lastCallLength == 1 &&
        partnerMadeJumpShift() && ctx.longLength >= 6 && ctx.lastCallStrain == ctx.savedAStrain &&
        !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.savedAStrain);
        ctx.askForAces();
        return;
    }
    // 71. Game forcing with fewer than five losers and partner's suit our second four-card
    // suit: ask for aces.
    const bool fewLosersForcing = !ourConvention("myMichaelsCueBF") &&
                                  ctx.highSuit == kNoStrain && !ctx.notGameForcing() &&
                                  ctx.losers < 5;
    if (fewLosersForcing && otherFourCardSuitOfTwoSuiter() == ctx.lastCallStrain &&
        !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        ctx.askForAces();
        return;
    }
    // 72. Otherwise with fewer than five losers: four of our second suit.
    if (fewLosersForcing && namesStrain(ctx.savedDStrain)) {
        ctx.bid('4', ctx.savedDStrain);
    }
}

// Rules 73 to 81: after partner's 2NT and jump sequences, over partner's 1NT and after game by
// partner.
void jumpAndPartnersNotrumpRules(FifthCallFallbackContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // 73. Partner's notrump over their bid, a long minor with the queen third and partner's
    // suit unstopped: our suit.
    if (g.userCallMeaningA && g.callLevel == '2' && ctx.longLength >= 6 && !partnersSuitStopped() &&
        ctx.highSuit == kNoStrain && workRank(ctx.longSuit, 3) == kQueen &&
        ctx.lastCallStrain == kNotrumpLetter && ctx.savedALevel == '1' && g.bidderPoints < 19 &&
        theirSideBidFlag() && ctx.lastBidStrain < 'e') {
        ctx.bidCheapest(ctx.lastBidStrain);
        return;
    }
    if (g.userCallMeaningA || ctx.jumpShift) {
        const bool firstSuitRepeated = ctx.lastCallStrain == ctx.savedAStrain &&
                                       ctx.highSuit == kNoStrain && ctx.savedALevel == '1';
        const bool twoMinorsOfOurs = ctx.lastBidStrain < 'e' &&
                                     ctx.lastBidStrain != ctx.savedDStrain;
        // 74. A long minor of ours over their bid, their suit stopped: 3NT.
        if (g.bidderPoints >= 19 && g.bidderPoints <= 25 && ctx.lastBidLevel == '1' &&
            g.callLevel < '4' && firstSuitRepeated && ctx.lastCallLength <= 1 &&
            ctx.longLength >= 6 && ctx.theirBidStrain != kUnset && twoMinorsOfOurs &&
            ctx.savedDStrain < 'e' && checkTheirTransferOrBrozel(true)) {
            if (g.callLevel < '3') setJumpShift(kNotrumpLetter);
            ctx.bid('3', kNotrumpLetter);
            return;
        }
        // 75. A long suit with a void in partner's suit and the tricks: five of it, six with
        // two aces.
        if (g.userCallMeaningA && firstSuitRepeated && g.callLevel == '2' &&
            ctx.longLength >= 7 && twoMinorsOfOurs &&
            playingTricksLongSuit() + ctx.longLength >= 11 && hasVoid() &&
            suitWithLength(0) == ctx.savedAStrain) {
            ctx.bid(aceCount() >= 2 ? '6' : '5', ctx.longLetter);
            return;
        }
        // 76. A six-card minor short in partner's suit: our minor again.
        if (g.userCallMeaningA && firstSuitRepeated && ctx.lastCallLength <= 1 &&
            g.callLevel == '2' && ctx.longLength >= 6 && twoMinorsOfOurs) {
            ctx.bidCheapest(ctx.lastBidStrain);
            return;
        }
    }
    // 77. Partner's 1NT, support for partner's first suit and 19 HCP: 3NT.
    if (g.callLevel == '1' && ctx.theirBidLetter == kUnset &&
        ctx.savedDStrain != ctx.lastBidStrain && ctx.savedAStrain >= kDiamondLetter &&
        ctx.savedALength >= 3 && currentCallIs('1', kNotrumpLetter) &&
        FifthCallFallbackContext::partnersCurrentBid() && ctx.highSuit == kNoStrain &&
        (ctx.longSuitIsMinor() || ctx.longSuit == 0) && ctx.savedALevel == '1' &&
        g.bidderHcp >= 19 && !hasVoid()) {
        ctx.bid('3', kNotrumpLetter);
        setOurJumpBid();
        return;
    }
    // 78. Over 1NT with support for partner's first suit and 16: raise it, a jump with 16.
    if (g.callLevel == '1' && ctx.savedAStrain >= kDiamondLetter && ctx.savedALength >= 3 &&
        ctx.highSuit == kNoStrain && g.callStrain == kNotrumpLetter && ctx.longLength <= 5 &&
        ctx.savedALevel == '1' && g.bidderPoints >= 16) {
        raiseOurHighestSuitBid(ctx.savedAStrain);
        if (g.combinedPoints >= 16) {
            ctx.bid('3', ctx.savedAStrain);
            setOurJumpBid();
        } else {
            ctx.bidCheapest(ctx.savedAStrain);
        }
        return;
    }
    if (g.bidderPoints >= 16) {
        // 79. Partner's 3NT after our minor: pass.
        if (isMinorLetter(ctx.highSuit) && ctx.savedDStrain == kNotrumpLetter &&
            g.callLevel < '4' && isGameContract() && FifthCallFallbackContext::partnersCurrentBid() &&
            ctx.lastCallStrain == kNotrumpLetter) {
            ctx.passAndMark();
            return;
        }
        // 80. Partner's game in another strain than our major: back to the major.
        if (g.callLevel < '4' && ctx.highSuit >= kHeartLetter && isGameContract() &&
            FifthCallFallbackContext::partnersCurrentBid() && ctx.lastCallStrain != ctx.highSuit) {
            ctx.bidCheapest(ctx.highSuit);
            return;
        }
    }
    // 81. Over 1NT with the unbid suits stopped and 16: notrump, 3NT with 19.
    if (g.callLevel == '1' && firstUnbidSuitStopped() && ctx.stoppedSuits > 2 &&
        ctx.highSuit == kNoStrain && g.callStrain == kNotrumpLetter && ctx.longLength <= 5 &&
        ctx.savedALevel == '1' && g.bidderPoints >= 16) {
        ctx.bid(g.bidderPoints >= 19 ? '3' : '1', kNotrumpLetter);
    }
}

// Rule 87, step 4: over an opponent's undoubled two-level bid, a penalty double with their
// trumps and both opponents passed hands; otherwise pass.
void doubleTheirTwoLevelBidOrPass(FifthCallFallbackContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.savedAStrain != kNotrumpLetter && g.callBidder != g.actingLetter &&
        ctx.savedALevel == '1' && ctx.savedDStrain != ctx.lastBidStrain &&
        ctx.longLetter == g.callStrain && rhoIsPassedHand() && lhoIsPassedHand() &&
        enoughTricksInContractSuit() && lengthCoversCallLevel() &&
        !ourConvention("mySupportDbF")) {
        ctx.doubleOrPass();
    } else {
        ctx.passAndMark();
    }
}

// Rules 82 to 87: the natural continuation after our notrump. Once the entry test passes one
// of them always makes the call.
void naturalContinuationRules(FifthCallFallbackContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (g.userCallMeaningA || !threeSuitsThenNotrump() || ctx.lastCallStrain != kNotrumpLetter ||
        ctx.highSuit != kNoStrain || g.callLevel >= '4') {
        return;
    }
    // 82. After our jump shift, a long suit with shortness and 18 HCP: 4C, the conventions
    // set aside.
    if (g.bidderHcp >= 18 && ctx.theirStrain == kUnset && ctx.jumpShift && ctx.longLength >= 6 &&
        (hasVoid() || (hasSingleton() && !singletonHonourNotAce()))) {
        suspendConventionSwitches();
        ctx.bid('4', kClubLetter);
        return;
    }
    // 83. A singleton in their suit (our second suit), two aces and good support for
    // partner's first suit: ask for aces, then agree the suit.
    if (ctx.savedDStrain == ctx.theirStrain && ctx.theirStrain != kUnset &&
        ctx.lastCallLevel > '2' && g.bidderHcp >= 18 && suitWithLength(1) == ctx.savedDStrain &&
        (!singletonHonourNotAce() || cardOf(ctx.theirBidStrain, 1) == kKing) && aceCount() >= 2 &&
        ctx.savedALength >= 4 && cardOf(ctx.savedAStrain, 2) >= kKing && !slamAskUnsafe()) {
        ctx.askForAces();
        raiseOurHighestSuitBid(ctx.savedAStrain);
        return;
    }
    // 84. Partner's three-level notrump below 22 HCP: pass.
    if (g.bidderHcp < 22 && ctx.lastCallLevel == '3') {
        ctx.passAndMark();
        return;
    }
    // 85. Three cards of partner's first suit: the minor-suit rebid rules choose, and the call
    // is made in their strain; when they choose nothing the hand goes on with rule 86.
    if (ctx.savedALength == 3) {
        ctx.callInMinorSuitRebidStrain();
        if (ctx.ended) return;
    }
    // 86. Below the three level: notrump with 14 and no shortness; a six-four hand with our
    // first suit the longer jumps in it over a one-level bid.
    if (g.callLevel < '3') {
        if (g.bidderHcp >= 14 && !hasVoid() && !hasSingleton()) {
            ctx.bidAtHeldLevel(kNotrumpLetter);
            return;
        }
        if (g.callLevel == '1' && g.bidderHcp >= 16 && isSixFour() &&
            ctx.longLetter == ctx.lastBidStrain) {
            ctx.bid('3', ctx.longLetter);
            setOurJumpBid();
            setOurSideFlagB();
            return;
        }
    }
    // 87. The rest, in this order.
    const bool twoLevelAfterTwoLevelStart =
        g.callLevel == '2' && ctx.savedALevel == '2' && ctx.longLetter < 'e';
    // 87.1 A balanced 16 with the LHO not passed: notrump.
    if (twoLevelAfterTwoLevelStart && g.bidderHcp >= 16 && !hasSingleton() && !hasVoid() &&
        !lhoIsPassedHand()) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // 87.2 A void and a two-suiter with an unbid major: that suit.
    if (twoLevelAfterTwoLevelStart && g.combinedPoints >= 16 && hasVoid() &&
        twoSuiterBidSuit() != '0') {
        if (const char unbid = chooseUnbidSuit(); unbid >= kHeartLetter && isSuitLetter(unbid)) {
            ctx.bidAtHeldLevel(unbid);
            return;
        }
    }
    // 87.3 Partner's 2NT, 15 HCP without a void: notrump.
    if (currentCallIs('2', kNotrumpLetter) && FifthCallFallbackContext::partnersCurrentBid() &&
        ctx.savedALevel == '2' && ctx.savedDStrain != ctx.lastBidStrain &&
        ctx.longLetter < 'e' && g.bidderHcp >= 15 && !hasVoid() && !lhoIsPassedHand()) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // 87.4 Their undoubled two-level bid: a penalty double, or pass.
    if (g.callLevel == '2' && g.callBidder != kDoubledMark &&
        !FifthCallFallbackContext::partnersCurrentBid()) {
        doubleTheirTwoLevelBidOrPass(ctx);
        return;
    }
    // 87.5 Otherwise: pass.
    ctx.passAndMark();
}

}  // namespace

void fallbackAdvancedAndNaturalRules(FifthCallFallbackContext& ctx) {
    advancedAndTwoNotrumpRules(ctx);
    if (ctx.ended) return;
    gameTryRules(ctx);
    if (ctx.ended) return;
    slamTryRules(ctx);
    if (ctx.ended) return;
    jumpAndPartnersNotrumpRules(ctx);
    if (ctx.ended) return;
    naturalContinuationRules(ctx);
}
