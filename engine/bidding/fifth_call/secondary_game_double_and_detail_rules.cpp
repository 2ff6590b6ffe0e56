// The fifth call's secondary rules after the ace asks: our top suit with a long suit over their
// higher one, a penalty double, game in the top suit; then the detailed rules (group K) for a
// three-level suit call or a notrump call at another level: passes of limited hands, the ace
// ask and the cue bids with slam values, notrump with their suit stopped, game or five of our
// minor, and at the end the cheapest bid in the top suit. Any other auction, and one that
// stands in a game our side stops in, goes to the slam and game decisions.

#include "engine/bidding/fifth_call/fifth_call_secondary_context.h"

#include "engine/bidding/fifth_call/secondary_late_group_terms.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/slam_conversation.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// A cue bid of `cue` at the level held; when the control search found no suit ('0'), our top
// suit at the level held instead, so the seat never calls without a strain.
void cueBidOrTopSuit(FifthCallSecondaryContext& ctx, char cue) {
    if (isSuitLetter(cue)) {
        ctx.cueBidAtHeldLevel(cue);
    } else {
        ctx.bidAtHeldLevel(ctx.topSuit);
    }
}

// Rules 52 to 54: our long top suit over their higher suit, a penalty double, game in the top
// suit. Gives true when one of them made the call.
bool gameOrDoubleRules(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.topSuit;
    const bool opponentsCurrentBid =
        g.callBidder != partnerLetter() && g.callBidder != g.actingLetter;
    // Rule 52. Their higher suit over our four-level call, seven cards of our top suit, their
    // side not vulnerable: our top suit.
    if (g.callLevel <= '5' && !lastCallInNotrump(ctx) && !g.doubleCallMark && opponentsCurrentBid &&
        ctx.lastCallLevel == '4' && theirHighestSuitBid() > top && g.callStrain > top &&
        ctx.longLength >= 7 && ctx.longLetter == top &&
        ctx.recordedStrain == ctx.theirBidStrain && theirSeatMark() != kUnset &&
        !theirSideVulnerable()) {
        ctx.bidAtHeldLevel(top);
        return true;
    }
    // Rule 53. A minimum over their suit bid above our four-level call, the tricks in their
    // trumps: double.
    if (g.bidderPoints < 16 && g.callLevel < '6' && !lastCallInNotrump(ctx) && !g.doubleCallMark &&
        opponentsCurrentBid && ctx.lastCallLevel > '3' && isSuitLetter(theirHighestSuitBid()) &&
        top <= g.callStrain && enoughTricksInContractSuit() && lengthCoversCallLevel()) {
        ctx.doubleContract();
        return true;
    }
    // Rule 54. Game in our major: with partner's forcing meaning and 19 combined below game;
    // or, at the Advanced level, a seven-card major of quality over partner's 1NT after their
    // three-level bid.
    const bool forcingMeaning =
        g.userCallMeaningA && g.combinedPoints >= 19 && isMajorLetter(top) && !isGameContract();
    const char longLetter = ctx.longLetter;
    const bool longMajorOverOneNotrump =
        g.levelAdvanced && recordedOneNotrump(ctx) && ctx.callDStrain == ctx.lastBidStrain &&
        ctx.longLength >= 7 && cardOf(longLetter, 3) >= kNine && cardOf(longLetter, 1) >= kQueen &&
        g.combinedPoints >= 15 && isMajorLetter(top) && top == ctx.lastCallStrain &&
        g.callLevel == '3' && lastCallAtThree(ctx) && theirSavedCallA(kCallLevel) == '3' &&
        theirSavedCallA(kCallStrain) < top;
    if (forcingMeaning || longMajorOverOneNotrump) {
        ctx.bid('4', top);
        return true;
    }
    return false;
}

// Rules 57 to 64: partner's forcing meaning, the strong-mark raises and notrump, the passes of
// limited minor-suit hands, 3NT over their transfer.
void detailFirstRules(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.topSuit;
    const std::int32_t cp = g.combinedPoints;
    const bool jumped = ourSideMadeJumpBid() != 0;
    // Rule 57. Partner's forcing meaning below game, no strong mark, slam-going values: the
    // ace ask with 24 combined, else a cue bid with an ace, else game in the top suit.
    if (g.userCallMeaningA && !isGameContract() && !ctx.strongMark &&
        (g.bidderPoints > 18 || cp > 18)) {
        if (cp > 23 && !slamAskUnsafe()) {
            ctx.askForAces();
        } else if (cp > 23 && aceCount() > 0) {
            cueBidOrTopSuit(ctx, chooseCueBid());
        } else {
            ctx.bid(gameLevelIn(top), top);
        }
        return;
    }
    // Rule 58. Strong mark, partner's three-level suit over our minor after his support
    // double, four cards in it, RHO a passed hand: raise partner's suit.
    if (ctx.strongMark && lastCallAtThree(ctx) && g.callLevel == '3' &&
        top < ctx.lastCallStrain && ctx.lastCallLength >= 4 && ctx.theirBidStrain != kUnset &&
        cp >= 12 && isMinorLetter(ctx.lastBidStrain) && ctx.recordedStrain < ctx.lastCallStrain &&
        ctx.callDLetter == kDoubledMark && rhoIsPassedHand() && ourConvention("mySupportDbF")) {
        ctx.raiseAndBidAtHeldLevel(ctx.lastCallStrain);
        return;
    }
    // Rule 59. Strong mark, a balanced minimum opposite a three-level call: notrump.
    if (ctx.strongMark && cp < 16 && lastCallAtThree(ctx) && isBalanced()) {
        ctx.bidCheapest(kNotrumpLetter);
        return;
    }
    // Rule 60. Our minor back in partner's last call, below 16 combined, no jump: pass.
    if (isMinorLetter(top) && !ctx.strongMark && ctx.lastBidStrain == ctx.callDStrain &&
        ctx.recordedStrain != top && ctx.lastCallStrain == top && cp < 16 && !jumped) {
        ctx.wantPass();
        return;
    }
    // Rule 61. A slam conversation of our side under way: its step takes the turn.
    if (ourSlamAskState() != kUnset) {
        slamConversationTakesTheTurn(0, ctx.decided);
        ctx.decided = 1;
        ctx.ended = true;
        return;
    }
    // Rule 62. Partner's 2NT over their suit, our minor back, below 19: pass.
    if (!ctx.strongMark && g.callLevel > '2' && callDIs(ctx, '2', kNotrumpLetter) &&
        !partnerMadeCurrentBid() && ctx.recordedStrain != top &&
        isSuitLetter(theirHighestSuitBid()) && isMinorLetter(top) && cp < 19 &&
        ctx.recordedLevel == '1' && ctx.lastCallStrain == top && !jumped) {
        ctx.wantPass();
        return;
    }
    // Rule 63. Their transfer or Brozel over our minor, their suit stopped, 18 at most: 3NT.
    if (!ctx.strongMark && g.callLevel <= '3' && !opponentsSilent(ctx) &&
        checkTheirTransferOrBrozel(true) && ctx.lastBidStrain != ctx.callDStrain &&
        isMinorLetter(top) && top != ctx.recordedStrain && ctx.lastCallStrain == top && cp <= 18 &&
        !jumped) {
        ctx.bid('3', kNotrumpLetter);
        return;
    }
    // Rule 64. Partner's one-level suit not ours, saved call D's strain bid again, below 15
    // combined: pass.
    if (ctx.recordedStrain != top && ctx.lastBidStrain == ctx.callDStrain &&
        ctx.recordedLevel == '1' && cp < 15) {
        ctx.wantPass();
        return;
    }
}

// Rules 65 to 68: our top suit bid again after a two-level call D, a one-level start not in the
// top suit, 19 combined and our jump. One of them always makes the call.
bool topSuitAgainAfterTwoLevelCall(const FifthCallSecondaryContext& ctx) {
    const char top = ctx.topSuit;
    return ctx.lastBidStrain != ctx.callDStrain && ctx.callDLevel == '2' &&
           ctx.lastBidStrain == top &&
           (isMajorLetter(top) || (lastCallAtThree(ctx) && ctx.callDStrain < top)) &&
           ctx.recordedStrain != top && ctx.recordedLevel == '1' &&
           sharedGlobal().combinedPoints > 18 && ourSideMadeJumpBid();
}

void topSuitAgainRules(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.topSuit;
    const std::int32_t cp = g.combinedPoints;
    const std::int32_t hcp = g.bidderHcp;
    // Rule 65. A control to cue-bid below our suit (or a void), our suit headed by the king or
    // ace, the values: a cue bid. Each search clears the control it finds, so the suit bid is
    // the one the last search gives.
    const char firstSearch = chooseCueBid();
    const char secondSearch = chooseCueBid();
    if (((firstSearch != '0' && secondSearch < top) || hasVoid()) && cardOf(top, 1) >= kKing &&
        (cp > 21 || (aceCount() > 0 && hasSingleton() && hcp > 17) || hasVoid())) {
        cueBidOrTopSuit(ctx, chooseCueBid());
        return;
    }
    // Rule 66. Slam values or a good singleton with 18 HCP: the ace ask.
    if ((cp > 21 || goodSingleton()) && hcp > 17 && !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
    const bool threeOfOurSuit = ctx.lastBidStrain == top && g.callLevel == '3' &&
                                g.callStrain == top && lengthOf(kSpadeLetter) <= 3 &&
                                lengthOf(kHeartLetter) <= 3;
    // Rule 67. Three of our minor after partner's 1NT, no four-card major, 16 HCP and LHO's
    // suit to stop: notrump.
    if (threeOfOurSuit && ctx.callDStrain < top && isMinorLetter(top) && lastCallAtThree(ctx) &&
        ctx.recordedStrain == kNotrumpLetter && hcp >= 16 && !hasVoid() &&
        !(hcp < 18 && singletonHonourNotAce()) && lastOpponentBidByLho() &&
        ctx.theirBidStrain != kUnset && ctx.theirBidStrain != ctx.lastBidStrain) {
        ctx.bidCheapest(kNotrumpLetter);
        return;
    }
    // Rule 68. Three of our suit, partner not yet a passed hand, the opponents silent, a good
    // singleton, two aces: the ace ask; otherwise the cheapest bid in our top suit.
    const bool threeOfOurSuitAnyShape =
        ctx.lastBidStrain == top && g.callLevel == '3' && g.callStrain == top;
    const bool diamondSlam = threeOfOurSuit && top == kDiamondLetter && ctx.callDStrain < top &&
                             cp > 18 && goodSingleton() && opponentsSilent(ctx) &&
                             aceCount() > 1 && !partnerIsPassedHand() && ourSideMadeJumpBid() &&
                             !slamAskUnsafe();
    const bool suitSlam = threeOfOurSuitAnyShape && ctx.callDStrain < top && cp > 19 &&
                          goodSingleton() && opponentsSilent(ctx) &&
                          ctx.recordedStrain != kNotrumpLetter && aceCount() > 1 &&
                          ourSideMadeJumpBid() && !slamAskUnsafe();
    if (diamondSlam || suitSlam) {
        ctx.askForAces();
        return;
    }
    ctx.bidCheapest(top);
}

// Rules 69 and 70: a new suit of ours after partner's two-over-one.
void twoOverOneSlamMoves(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.topSuit;
    const std::int32_t cp = g.combinedPoints;
    if (ctx.lastBidStrain == ctx.callDStrain || ctx.recordedStrain == top || !ctx.twoOverOne ||
        g.callLevel >= '4') {
        return;
    }
    // Rule 69. Shortness and an ace: a cue bid, when the control search finds a suit and its
    // second search a suit other than our last bid's.
    if (cp > 14 && shortSomewhere() && aceCount() > 0 && chooseCueBid() != '0' &&
        chooseCueBid() != ctx.lastBidStrain) {
        cueBidOrTopSuit(ctx, chooseCueBid());
        return;
    }
    // Rule 70. Forcing 1NT played, our top suit in our last call: the ace ask with the values
    // and the aces; otherwise game in the top suit (five of diamonds, four of anything else).
    if (ourConvention("myForcing1NTF") && ctx.lastCallStrain == top) {
        const std::int32_t aces = aceCount();
        const bool noAsk = cp < 16 || (!hasSingleton() && cp < 19) || slamAskUnsafe() ||
                           (aces < 3 && (aces < 2 || top == kClubLetter));
        if (!noAsk) {
            ctx.askForAces();
        } else {
            ctx.bid(top == kDiamondLetter ? '5' : '4', top);
        }
        return;
    }
}

// Rules 71 to 73: our top suit a minor. Gives false when the rules go on at rule 74.
bool topMinorRules(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.topSuit;
    const std::int32_t cp = g.combinedPoints;
    const std::int32_t aces = aceCount();
    // Rule 71. Outside the agreed-minor sequence (17 combined, three level, our minor bid by
    // both of us): a three-level call with 16 to 18 and no jumps bids our minor at the level
    // held; anything else goes on at rule 74.
    const bool agreedMinor = cp >= 17 && g.callLevel <= '3' && ctx.lastBidStrain == top &&
                             ctx.lastCallStrain == ctx.callDStrain && ctx.lastCallStrain == top;
    if (!agreedMinor) {
        if (lastCallAtThree(ctx) && g.bidderHcp > 11 && cp >= 16 && cp <= 18 &&
            ctx.lastBidStrain == ctx.callDStrain && ctx.lastBidStrain == top &&
            ctx.recordedStrain != top && !ctx.jumpShift && !ourSideMadeJumpBid() &&
            !partnerMadeJumpShift()) {
            ctx.bidAtHeldLevel(top);
            return true;
        }
        return false;
    }
    // Rule 72. Without the controls and the tricks for slam, or without shortness: a raise of
    // partner's major at 17, our minor at the level held with no useful shortness, else five
    // of it (a jump).
    const bool slamShort =
        aces >= 3 || (aces == 2 && ctx.longLength >= 8 && ctx.longSuit != kClubs &&
                      playingTricksLongSuit() + ctx.longLength >= 10 && !singletonHonourNotAce());
    if (!slamShort || !shortSomewhere()) {
        const bool partnersMajorAtSeventeen =
            ctx.longLength < 7 && cp == 17 && majorOrNotrump(ctx.recordedStrain);
        if (partnersMajorAtSeventeen && ctx.recordedStrain != kNotrumpLetter &&
            ctx.recordedLength > 2) {
            ctx.raiseAndBidAtHeldLevel(ctx.recordedStrain);
            return true;
        }
        if ((partnersMajorAtSeventeen || cp < 18) && !hasVoid() &&
            (!hasSingleton() || (singletonHonourNotAce() && cp < 20))) {
            ctx.bidAtHeldLevel(top);
            return true;
        }
        setOurJumpBid();
        ctx.bid('5', top);
        return true;
    }
    // Rule 73. Otherwise the ace ask; when it is unsafe, our minor with neither a void nor an
    // ace, else a cue bid.
    if (!slamAskUnsafe()) {
        ctx.askForAces();
    } else if (!hasVoid() && aces == 0) {
        ctx.bidAtHeldLevel(top);
    } else {
        cueBidOrTopSuit(ctx, chooseCueBid());
    }
    return true;
}

// Rules 74 to 83: the strong-mark game try, the passes of limited hands, the asks with the
// aces, notrump with the unbid suit stopped, our long suit, partner's 2NT over their suit.
void detailMiddleRules(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.topSuit;
    const std::int32_t cp = g.combinedPoints;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const std::int32_t aces = aceCount();
    const bool jumped = ourSideMadeJumpBid() != 0;
    const bool partnerJumpShifted = partnerMadeJumpShift() != 0;
    const bool partnerInTheirSuit =
        ctx.lastCallStrain == ctx.theirBidStrain && partnerMadeCurrentBid();
    // Rule 74. Strong mark, partner's three-level call in another strain, a minimum with no
    // jumps: our top suit.
    if (ctx.strongMark && lastCallAtThree(ctx) && partnerMadeCurrentBid() && g.callStrain != top &&
        cp < 15 && !ctx.jumpShift && !jumped && !partnerJumpShifted &&
        ctx.lastCallStrain != ctx.theirBidStrain) {
        ctx.bidAtHeldLevel(top);
        return;
    }
    // Rule 75. No jump, jump shift or strong mark, partner not in their suit, a minimum for
    // our suit: pass.
    const bool minimum = (isMinorLetter(top) && cp < 18) ||
                         (isMajorLetter(top) && (points < 12 || (points >= 12 && cp <= 14)));
    if (!jumped && !partnerJumpShifted && !ctx.strongMark && !partnerInTheirSuit &&
        !ctx.jumpShift && minimum) {
        // Partner's splinter raising our major is forcing to game: the minimum signs off in
        // game in the major rather than leave us in partner's short suit.
        const char major = majorPartnersSplinterRaises();
        if (major != kNoStrain) {
            ctx.raiseAndBid('4', major);
            return;
        }
        ctx.wantPass();
        return;
    }
    // Rule 76. Below 15 after our jump with our suit in partner's last call, or below 16
    // without a jump with our suit bid by both and a bare honour singleton: pass.
    if ((!g.levelBasic && jumped && ctx.lastCallStrain == top &&
         ctx.lastCallStrain == ctx.callDStrain && ctx.lastBidStrain != top && cp < 15) ||
        (!jumped && ctx.lastCallStrain == top && ctx.lastBidStrain == top &&
         ctx.callDStrain == top && cp < 16 && singletonHonourNotAce())) {
        ctx.wantPass();
        return;
    }
    // Rule 77. Our suit agreed after our jump, 19 combined and three aces: the ace ask, or a
    // cue bid when asking is unsafe.
    if (g.callLevel < '5' && ctx.lastCallStrain != ctx.callDStrain && jumped &&
        ctx.lastCallStrain == top && ctx.lastBidStrain == top && cp > 18 && aces > 2) {
        if (!slamAskUnsafe()) {
            ctx.askForAces();
        } else {
            cueBidOrTopSuit(ctx, chooseCueBid());
        }
        return;
    }
    // Rule 78. Our minor, partner back in our top suit, three cards of it at most, the unbid
    // suit stopped: notrump.
    if (g.callLevel < '4' && ctx.recordedStrain != top && ctx.recordedStrain != ctx.lastBidStrain &&
        ctx.lastBidLetter == g.actingLetter && ctx.lastCallStrain == top &&
        ctx.lastCallStrain == ctx.callDStrain && isMinorLetter(ctx.lastBidStrain) && cp > 18 &&
        ctx.lastCallLength <= 3 && firstUnbidSuitStopped()) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // Rule 79. Our minor raised at the three level after our jump, partner's one-level start
    // and his lower two-level suit, the aces: the ace ask.
    if (jumped && cp > 18 && lastCallAtThree(ctx) && isMinorLetter(top) &&
        isMinorLetter(ctx.lastBidStrain) && ctx.lastCallStrain != ctx.callDStrain &&
        ctx.lastCallStrain == ctx.lastBidStrain && ctx.recordedLevel == '1' &&
        ctx.callDLevel == '2' && ctx.callDStrain < ctx.lastBidStrain &&
        acesOrOneWithTopKingAboveClubs(ctx) && !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
    // Rule 80. Our long suit with its tricks over partner's 1NT start, or our suit over their
    // two-level interference after partner's 1NT with 16 to 21 combined: our top suit.
    const bool longSuitTricks =
        lastCallAtThree(ctx) && !lastCallInNotrump(ctx) && ctx.lastBidLetter == g.actingLetter &&
        ctx.lastCallStrain == top && ctx.recordedStrain == kNotrumpLetter && cp > 15 &&
        ctx.lastBidStrain == ctx.callDStrain && ctx.callDLevel == '2' && ctx.longLength > 6 &&
        playingTricksLongSuit() + ctx.longLength > 9;
    const bool overTheirTwoLevel =
        ctx.theirBidLevel == '2' && ctx.lastCallLevel > '2' && theirSeatMark() != kUnset &&
        cp >= 16 && cp <= 21 && recordedOneNotrump(ctx) && ctx.lastCallStrain == top &&
        g.callLevel < '5' && g.callStrain < top && currentBidNeitherOursNorDoubled();
    if (longSuitTricks || overTheirTwoLevel) {
        ctx.bidAtHeldLevel(top);
        return;
    }
    // Rule 81. Their two-level interference over partner's 1NT, below 19: pass.
    if (ctx.theirBidLevel == '2' && theirSeatMark() != kUnset && cp < 19 &&
        recordedOneNotrump(ctx)) {
        ctx.wantPass();
        return;
    }
    // Rule 82. Our 2NT over their suit after partner's one-level suit, balanced and stopped:
    // pass a minimum, notrump with 15 HCP.
    if (g.callLevel == '2' && isSuitLetter(theirHighestSuitBid()) && theirSeatMark() != kUnset &&
        ctx.recordedLevel == '1' && isSuitLetter(ctx.recordedStrain) && cp < 16 &&
        ctx.lastCallLevel == '2' && lastCallInNotrump(ctx) && ctx.lastBidStrain != top &&
        ctx.recordedLength < 4 && isBalanced() && firstUnbidSuitStopped()) {
        if (hcp < 15) {
            ctx.wantPass();
        } else {
            ctx.bidAtHeldLevel(kNotrumpLetter);
        }
        return;
    }
    // Rule 83. Our jump shift in a quiet auction, our suit back, a good singleton and the
    // aces: the ace ask.
    if (opponentsSilent(ctx) && ctx.jumpShift && ctx.lastCallStrain == top && cp > 18 &&
        hasSingleton() && (cp > 20 || !singletonHonourNotAce()) &&
        (aces > 2 || (aces > 1 && top != kClubLetter)) && !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
}

// Rules 84 to 88: partner's 2NT over our minor, the passes of minimum minor hands, the
// Advanced preference, the ace ask after the strong mark.
void detailLateRules(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.topSuit;
    const std::int32_t cp = g.combinedPoints;
    const std::int32_t aces = aceCount();
    const bool jumped = ourSideMadeJumpBid() != 0;
    const bool partnerJumpShifted = partnerMadeJumpShift() != 0;
    const bool lastCallTwoNotrump = ctx.lastCallLevel == '2' && lastCallInNotrump(ctx);
    const bool longMinor = ctx.longSuit == kClubs || ctx.longSuit == kDiamonds;
    // Rule 84. Partner's 2NT, our five-card minor, a flat 15: notrump.
    if (ctx.lastBidStrain != ctx.callDStrain && lastCallTwoNotrump && partnerMadeCurrentBid() &&
        g.callLevel < '3' && ctx.longLength > 4 && longMinor && g.bidderPoints > 14 &&
        !shortSomewhere()) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // Rule 85. No strong mark, a minimum with our minor: pass.
    const bool noJumps = !ctx.jumpShift && !jumped && !partnerJumpShifted;
    const bool minorAfterJump = isMinorLetter(top) && isMinorLetter(ctx.lastBidStrain) &&
                                g.callLevel < '4' && ctx.lastCallStrain != ctx.callDStrain &&
                                jumped && cp < 16;
    const bool majorTopMinorHand = isMajorLetter(top) && isMinorLetter(ctx.lastBidStrain) &&
                                   longMinor && opponentsSilent(ctx) && cp < 16 && noJumps;
    const bool flatOverTwoNotrump = majorTopMinorHand && lastCallTwoNotrump && !shortSomewhere();
    const bool weakAboveTwo =
        majorTopMinorHand && ctx.lastCallLevel > '2' && !hasVoid() && g.bidderHcp < 12;
    if (!ctx.strongMark && (minorAfterJump || flatOverTwoNotrump || weakAboveTwo)) {
        ctx.wantPass();
        return;
    }
    // Rule 86. Advanced, partner's 2NT over our minor, a six-card minor at most and no
    // support for his major: our minor at the level held.
    if (!ctx.strongMark && g.levelAdvanced && isMinorLetter(ctx.lastBidStrain) && longMinor &&
        ctx.longLength < 7 && lastCallTwoNotrump && g.callLevel == '2' && isMajorLetter(top) &&
        !jumped && cp < 19 && lengthOf(top) <= 3) {
        ctx.bidAtHeldLevel(ctx.lastBidStrain);
        return;
    }
    // Rule 87. Their two-level bid from the marked seat, LHO a passed hand, a minimum with a
    // long minor: pass.
    if (!ctx.strongMark && longMinor && theirSeatMark() == ctx.theirBidLetter &&
        ctx.theirBidLevel == '2' && !jumped && cp < 18 && !partnerJumpShifted && !hasVoid() &&
        g.bidderHcp < 14 && ctx.recordedLevel == '1' && lhoIsPassedHand()) {
        ctx.wantPass();
        return;
    }
    // Rule 88. Strong mark after our jump, our minor raised at the three level over partner's
    // 1NT in a quiet auction, the aces: the ace ask.
    if (ctx.strongMark && jumped && cp > 14 && opponentsSilent(ctx) && lastCallAtThree(ctx) &&
        isMinorLetter(top) && isMinorLetter(ctx.lastBidStrain) &&
        ctx.lastCallStrain != ctx.callDStrain && ctx.lastCallStrain == ctx.lastBidStrain &&
        ctx.recordedLevel == '1' && callDIs(ctx, '1', kNotrumpLetter) &&
        (aces > 2 || (aces > 1 && top != kClubLetter)) && !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
}

// Rule 89: the closing choices of group K. One of them always makes the call or asks for the
// pass.
void closingChoices(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.topSuit;
    const std::int32_t cp = g.combinedPoints;
    const std::int32_t hcp = g.bidderHcp;
    const bool jumped = ourSideMadeJumpBid() != 0;
    const bool silent = opponentsSilent(ctx);
    const bool forcingNotrump = ourConvention("myForcing1NTF");
    bool oneNotrumpArmed = false;
    if (silent && !ctx.strongMark) {
        // A void after our jump at the three level: a cue bid, or partner's suit headed by
        // its ace, or our top suit.
        if (cp >= 19 && lastCallAtThree(ctx) && !ctx.jumpShift && jumped &&
            ctx.recordedLevel == '1' && !partnerMadeJumpShift() && hasVoid() && aceCount() >= 1) {
            const char cue = chooseCueBid();
            if (cue != '0') {
                cueBidOrTopSuit(ctx, cue);
            } else if (cardOf(ctx.lastBidStrain, 1) == kAce) {
                ctx.cueBidAtHeldLevel(ctx.lastBidStrain);
            } else {
                ctx.bidAtHeldLevel(top);
            }
            return;
        }
        // Partner's 1NT response: a weak hand passes the forcing 1NT.
        if (recordedOneNotrump(ctx)) {
            if (g.bidderPoints < 12 && forcingNotrump) {
                ctx.wantPass();
                return;
            }
            oneNotrumpArmed = true;
        }
    }
    // a. Partner's one-level suit, our minor, our notrump call, 14 HCP: four of the top suit.
    if (!ctx.strongMark && isMinorLetter(ctx.lastBidStrain) &&
        ctx.recordedStrain != ctx.lastBidStrain && ctx.recordedStrain == top && silent &&
        cp < 18 && lastCallInNotrump(ctx) && ctx.recordedLevel == '1' && hcp > 13) {
        ctx.bid('4', top);
        return;
    }
    // b. Strong mark, our minors at the three level, the ace of partner's suit: cue-bid it.
    if (isMinorLetter(ctx.lastCallStrain) && lastCallAtThree(ctx) && ctx.strongMark &&
        isMinorLetter(ctx.lastBidStrain) && ctx.recordedStrain != ctx.lastBidStrain &&
        ctx.recordedStrain != top && cp > 17 && isMinorLetter(top) && silent &&
        ctx.recordedLevel == '1' && ctx.recordedLength > 0 &&
        cardOf(ctx.recordedStrain, 1) == kAce) {
        setSideCueBidMade();
        clearSuitControlFlag(ctx.recordedStrain);
        ctx.bidAtHeldLevel(ctx.recordedStrain);
        return;
    }
    // c. Partner's 1NT as a passed hand, the forcing 1NT played, 13 HCP at most: pass.
    if (oneNotrumpArmed && hcp < 14 && partnerIsPassedHand() && forcingNotrump) {
        ctx.wantPass();
        return;
    }
    // d. Our jump shift in a minor, 26 combined and three aces: a cue bid.
    if (isMinorLetter(top) && !ctx.strongMark && silent && ctx.jumpShift && cp >= 26 &&
        aceCount() >= 3 && g.callLevel <= '3') {
        cueBidOrTopSuit(ctx, chooseCueBid());
        return;
    }
    // e. Our minors after our jump, 19 to 21 combined, a one-level call D: five of our minor.
    if (isMinorLetter(ctx.lastBidStrain) && isMinorLetter(top) && jumped &&
        ctx.lastCallStrain != ctx.callDStrain && cp >= 19 && cp <= 21 && ctx.callDLevel == '1') {
        ctx.bid('5', top);
        return;
    }
    // f. Our jump in a minor over partner's 1NT, an unbalanced minimum: pass.
    if (jumped && callDIs(ctx, '1', kNotrumpLetter) && ctx.lastCallLength < 6 &&
        isMinorLetter(ctx.lastBidStrain) && ctx.lastCallStrain != ctx.callDStrain &&
        isMinorLetter(top) && hcp < 14 && !isBalanced()) {
        ctx.wantPass();
        return;
    }
    // g. Otherwise the cheapest bid in the top suit.
    ctx.bidCheapest(top);
}

// Group K, from rule 55 on; hands over to the slam and game decisions where it does not apply.
void detailRules(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char top = ctx.topSuit;
    const std::int32_t cp = g.combinedPoints;
    // Rule 55. Partner's 1NT response, our top suit in our last call, a minimum: pass.
    if (recordedOneNotrump(ctx) && cp < 16 && ctx.lastCallStrain == top) {
        ctx.wantPass();
        return;
    }
    // Rule 56. Our major at the three level, the values for a grand slam (or a singleton) and
    // all four aces: the ace ask.
    if (lastCallAtThree(ctx) && isMajorLetter(top) && ctx.lastCallStrain == top &&
        (cp > 26 || (cp > 21 && hasSingleton())) && aceCount() == 4 && !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
    // The detailed rules take a three-level suit call or a notrump call at another level, below
    // the games our side stops in; anything else goes to the slam and game decisions.
    const bool threeLevelSuit = lastCallAtThree(ctx) && !lastCallInNotrump(ctx);
    const bool notrumpOtherLevel = !lastCallAtThree(ctx) && lastCallInNotrump(ctx);
    if (!(threeLevelSuit || notrumpOtherLevel) || contractIsFourMajorNotrumpOrFiveMinor()) {
        secondarySlamAndGameDecisionRules(ctx);
        return;
    }
    detailFirstRules(ctx);
    if (!ctx.open()) return;
    // Rules 65 to 68 take our top suit bid again after a two-level call D; one of them always
    // makes the call.
    if (topSuitAgainAfterTwoLevelCall(ctx)) {
        topSuitAgainRules(ctx);
        return;
    }
    twoOverOneSlamMoves(ctx);
    if (!ctx.open()) return;
    if (isMinorLetter(top) && topMinorRules(ctx)) return;
    detailMiddleRules(ctx);
    if (!ctx.open()) return;
    detailLateRules(ctx);
    if (!ctx.open()) return;
    closingChoices(ctx);
}

}  // namespace

void secondaryGameDoubleAndDetailRules(FifthCallSecondaryContext& ctx) {
    if (!ctx.open()) return;
    if (gameOrDoubleRules(ctx)) return;
    detailRules(ctx);
}
