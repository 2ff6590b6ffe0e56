// The last slam decisions without every ace held between us. Rules 102 to 112 set the level
// (some decide outright); the strain rules R1 to R11 then choose the strain X of the call, and
// the closing step T lets a game contract stand where the slam is not there, or makes the call.
// Closing steps: U (X notrump, then T), W (X the named strain, then T), V (the conversation
// ends and the call is made), Z (the call is made as an ask).
#include "engine/bidding/slam/decide_slam_bidding_level_and_strain.h"

#include <cstdint>

#include "engine/bidding/framework/two_bid_choices.h"
#include "engine/bidding/responses/high_level_controls.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {


// A singleton that is not a bare king, queen or jack.
bool singletonNotHonour() {
    return hasSingleton() && !singletonHonourNotAce();
}

// Neither partner made a jump shift, and our side made no jump bid.
bool noJumps() {
    return !madeJumpShift() && !partnerMadeJumpShift() && !ourSideMadeJumpBid();
}

// Our last bid is two of `strain`.
bool ourLastBidIs(const SlamDecisionContext& ctx, char level, char strain) {
    return ctx.bidLevel == level && ctx.bidStrain == strain;
}

// The strain, at or above diamonds (diamonds, hearts, spades, notrump).
bool diamondsOrHigher(char strain) {
    return strain == kDiamondLetter || strain == kHeartLetter || strain == kSpadeLetter ||
           strain == kNotrumpLetter;
}

// Step V: the conversation ends and the call is made. A strain rule that found no strain to
// bid (our last bid on record names none) passes instead.
void stepV(SlamDecisionContext& ctx) {
    if (!namesStrain(ctx.strain)) {
        passAndEndSlam(ctx.decided);
        return;
    }
    endSlamConversation(ctx.decided);
    makeCall(ctx.strain);
}

// The pass that ends the conversation.
void passNow(SlamDecisionContext& ctx) {
    passAndEndSlam(ctx.decided);
}

// Step T: a game contract stands where the slam is not there (T1 to T3); six notrump or six
// of our minor with the controls (T4, T5); then V.
void stepT(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char h = ctx.topSuit;
    const char s = ctx.lastStrain;
    const char x = ctx.strain;
    const std::int32_t aces = ctx.aces();
    const bool gameStands = s == x && isGameContract();
    // T1. Our game in our suit after a two-club weak two or a strong opening, an ace missing
    // and under 32 together: pass.
    const bool weakTwoOrStrong =
        (ctx.savedAStrain == kDiamondLetter && ourConvention("myTwoWeakBidF") &&
         ourLastBidIs(ctx, '2', kClubLetter)) ||
        (ctx.savedAStrain == kNotrumpLetter && ourStrongOpeningMark());
    if (s == h && gameStands && weakTwoOrStrong && aces <= 3 && g.combinedPoints < 32) {
        passNow(ctx);
        return;
    }
    // T2. Our game in our suit after our 3NT limit raise under Gerber, an ace missing, no
    // shortness: pass.
    if (ourConvention("myLmtRF") && gerber() && s == h && gameStands &&
        ctx.savedALevel == '3' && ctx.savedAStrain == kNotrumpLetter && aces <= 3 &&
        !shortSomewhere()) {
        passNow(ctx);
        return;
    }
    // T3. No suit agreed, our game after 4NT in saved call F without partner's jump shift, an
    // ace missing and 18 together at most: pass.
    if (h == kNoStrain && gameStands && !partnerMadeJumpShift() && aces <= 3 &&
        g.combinedPoints <= 18 && ctx.savedFLevel == '4' && ctx.savedFStrain == kNotrumpLetter) {
        passNow(ctx);
        return;
    }
    if (g.levelAdvanced) {
        // T4, first case. Our two clubs without strong twos, our minor, three side kings and the
        // king in the suit at the cursor: six notrump.
        if (!ourConvention("myTwoStrongBidF") && ctx.stage == 6 && byActingSeat(ctx.bidder) &&
            aces == 3 && s != ctx.savedAStrain && ourLastBidIs(ctx, '2', kClubLetter) &&
            isMinorLetter(h) && ctx.longLen <= 6 && sideSuitHonourCount(kKing) == 3 &&
            kingFirstOrSecond(g.curSuit)) {
            g.newBidLevel = '6';
            ctx.strain = kNotrumpLetter;
            raiseOurHighestSuitBid(kNoStrain);
            stepV(ctx);
            return;
        }
        // T4, second case. No suit agreed, our minor fit, our Gerber ask after 2NT in saved
        // call D, three aces between us and the ten second in our minor: six of it.
        if (h == kNoStrain && isMinorLetter(ctx.bidStrain) && isMinorLetter(ctx.savedAStrain) &&
            ctx.bidStrain == x && g.callLevel <= '5' && lastGerberAsker() &&
            ctx.savedDLevel == '2' && ctx.savedDStrain == kNotrumpLetter && aces >= 3 &&
            cardOf(ctx.bidStrain, 2) >= kTen) {
            g.newBidLevel = '6';
            raiseOurHighestSuitBid(ctx.bidStrain);
            stepV(ctx);
            return;
        }
    }
    // T5. No suit agreed, our Gerber ask with 19 points, our minor in saved call D, another
    // minor in saved call A, at most one card of our last bid's suit: six notrump.
    const char e2 = ourSavedCallE(kCallStrain);
    if (h == kNoStrain && g.bidderHcp >= 19 && lastGerberAsker() && x == ctx.bidStrain &&
        x == ctx.savedDStrain && isMinorLetter(ctx.savedAStrain) &&
        isSetLetter(ctx.savedFLevel) && ctx.savedFLevel <= '3' && e2 != ctx.savedAStrain &&
        isMinorLetter(e2) && !hasVoid() && lengthOf(ctx.bidStrain) <= 1 &&
        !ourSideMadeJumpBid()) {
        g.newBidLevel = '6';
        ctx.strain = kNotrumpLetter;
    }
    stepV(ctx);
}

// Step U: notrump, then T.
void stepU(SlamDecisionContext& ctx) {
    ctx.strain = kNotrumpLetter;
    stepT(ctx);
}

// Step W: the named strain, then T.
void stepW(SlamDecisionContext& ctx, char strain) {
    ctx.strain = strain;
    stepT(ctx);
}

// Step Z: the call is made as an ask.
void stepZ(SlamDecisionContext& ctx) {
    makeCall(ctx.strain);
    setSlamAskStep1();
    ctx.decided = 1;
}

// Six notrump now, ending the conversation.
void sixNotrumpNow(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '6';
    ctx.strain = kNotrumpLetter;
    g.auctionFlagF = 1;
    makeCall(ctx.strain);
    ctx.decided = 1;
    clearSlamAskState();
}

// Six of the long suit (or of `strain`) now, ending the conversation.
void sixNow(SlamDecisionContext& ctx, char strain) {
    AGlobal& g = sharedGlobal();
    g.auctionFlagF = 1;
    g.newBidLevel = '6';
    ctx.strain = strain;
    makeCall(ctx.strain);
    ctx.decided = 1;
    clearSlamAskState();
}

// Rules R1 to R4. True when one of them has made the call.
bool notrumpAndTwoSuiterStrains(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool none = ctx.topSuit == kNoStrain;
    const bool partners = ctx.bidByPartner();
    const std::int32_t aces = ctx.aces();
    const bool notrumpD = ctx.savedDStrain == kNotrumpLetter && ctx.bidStrain != kNotrumpLetter;
    if (none) {
        // R1.1. Partner's five-card major after a two-over-one and partner's notrump, our
        // Gerber ask, balanced with three aces between us and no jumps: six of the major.
        if (g.combinedPoints >= 19 && ctx.stage == 5 && ourSideMadeTwoOverOne() && notrumpD &&
            byPartner(ourSavedCallD(kCallLetter)) && lastGerberAsker() && isBalanced() &&
            noJumps() && partners && aces == 3 && ctx.longLen == 5 &&
            (ctx.bidStrain == kHeartLetter || ctx.bidStrain == kSpadeLetter) &&
            !ourConvention("myACOLF")) {
            raiseOurHighestSuitBid(ctx.bidStrain);
            bidSmallSlam(ctx.savedAStrain, ctx.decided, ctx.strain);
            stepT(ctx);
            return true;
        }
        // R1.2. Balanced with 19 points after notrump in saved call D, no jumps, partner's bid
        // and three aces between us: six notrump.
        if (g.bidderPoints >= 19 && notrumpD && isBalanced() && noJumps() && partners &&
            aces == 3) {
            g.newBidLevel = '6';
            stepU(ctx);
            return true;
        }
        // R1.3. Partner's bid after notrump in saved call D and our jump shift over a minor
        // opening, three aces between us: six notrump.
        if (partners && ctx.savedDStrain == kNotrumpLetter && isMinorLetter(ctx.savedAStrain) &&
            madeJumpShift() && aces == 3) {
            g.newBidLevel = '6';
            stepU(ctx);
            return true;
        }
    }
    // R2. Partner's bid, 16 points after our one-level jump bid (or the meaning partner's call
    // recorded), three aces between us: six, in the long suit with shortness over his 3NT
    // when partner asked with Gerber or nobody did, else in notrump.
    const bool jumpOrMeaning = (isSetLetter(ctx.savedALevel) && ctx.savedALevel <= '1' &&
                                ourSideMadeJumpBid()) ||
                               g.userCallMeaningA;
    if (partners && g.bidderPoints >= 16 && jumpOrMeaning && aces == 3) {
        g.newBidLevel = '6';
        if (shortSomewhere() && ctx.longLen >= 6 && ctx.savedFStrain == kNotrumpLetter &&
            g.auctionLetterPair[1] != ourSavedCallF(kCallLetter)) {
            stepW(ctx, ctx.longStrain);
        } else {
            stepU(ctx);
        }
        return true;
    }
    // R3. Partner's notrump at stage 3, balanced, three aces between us and the points for
    // six notrump by our range: six notrump.
    const std::int32_t bp = g.bidderPoints;
    const bool sixNotrumpPoints = bp >= 20 ||
                                  (ourConvention("myT15_17") && bp >= 17 && bp <= 19) ||
                                  (ourConvention("myT16_18") && bp >= 16 && bp <= 19);
    if (g.auctionFlagB && ctx.stage == 3 && partners && ctx.bidStrain == kNotrumpLetter &&
        aces == 3 && isBalanced() && sixNotrumpPoints) {
        g.newBidLevel = '6';
        stepU(ctx);
        return true;
    }
    // R4. Our suit with a two-suiter opposite partner's bid, three aces between us: six of it.
    if (g.auctionFlagB && !none && partners && aces == 3 &&
        (equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0')) {
        g.newBidLevel = '6';
        stepW(ctx, ctx.topSuit);
        return true;
    }
    return false;
}

// R5.2: six notrump with 13 points, else five of saved call A's strain or the pass. The turn
// ends here only when the fallback itself has passed: a small slam chosen by a level rule
// (107 to 109, 112.1, 112.2) has already set the decided flag and ended the conversation, and
// the bid the fallback chose over it still has to be made, through T.
void fallbackAfterJumpShift(SlamDecisionContext& ctx) {
    if (slamOrFiveLevelFallback(ctx.decided, ctx.strain)) return;
    stepT(ctx);
}

// Rule R5, saved call D's strain at or above the contract after partner's jump shift or our
// jump bid over clubs. True when it has made the call.
bool savedCallDStrain(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool none = ctx.topSuit == kNoStrain;
    const char d2 = ctx.savedDStrain;
    const std::int32_t aces = ctx.aces();
    const bool partnersJumpShift = partnerMadeJumpShift();
    const bool minorsAfterJumpShift = isMinorLetter(ctx.bidStrain) &&
                                      isMinorLetter(ctx.savedAStrain) && partnersJumpShift;
    const bool applies = none && isSetLetter(d2) && d2 >= g.callStrain && g.bidderPoints <= 20 &&
                         (partnersJumpShift ||
                          (ourSideMadeJumpBid() && ctx.savedAStrain == kClubLetter)) &&
                         aces <= 3;
    if (!applies) {
        // Outside R5: its fallback after partner's jump shift over our minors, or saved call
        // D's strain after our two clubs; else the strain rules go on.
        if (minorsAfterJumpShift) {
            fallbackAfterJumpShift(ctx);
            return true;
        }
        // (saved call D must name a strain for its six to be bid)
        if (ourLastBidIs(ctx, '2', kClubLetter) && ourSeatMark() == kUnset && namesStrain(d2)) {
            stepW(ctx, d2);
            return true;
        }
        return false;
    }
    // R5.1. The contract already in saved call D's strain, or our 4NT there with the long suit
    // last: pass.
    if (d2 == g.callStrain ||
        (d2 == kNotrumpLetter && ctx.savedDLevel == '4' && ctx.longStrain == ctx.lastStrain)) {
        passNow(ctx);
        return true;
    }
    // R5.2. Our minors after partner's jump shift.
    if (minorsAfterJumpShift) {
        fallbackAfterJumpShift(ctx);
        return true;
    }
    // R5.3. Stage 7, our minor after 3NT in saved call F and our Gerber ask, a six-card major
    // with nine tricks at most, 20 together and two aces without a void: six notrump.
    if (ctx.stage == 7 && ctx.savedFLevel == '3' && isMinorLetter(ctx.bidStrain) &&
        lastGerberAsker() && d2 != kNotrumpLetter && ctx.savedFStrain == kNotrumpLetter &&
        ctx.longLen >= 6 && isMajorLetter(ctx.longStrain) && longSuitTricks(ctx) <= 9 &&
        g.combinedPoints >= 20 && aceCount() >= 2 && !hasVoid() && partnersJumpShift) {
        g.newBidLevel = '6';
        stepU(ctx);
        return true;
    }
    // R5.4. Stage 6 under Gerber after 3NT in saved call E, our long suit bid, a void or a low
    // singleton, 19 together at most and two kings at most: our last call's strain, passed
    // when it is a game.
    const char firstSingleton = suitWithLength(1);
    const bool lowSingleton = hasSingleton() && cardOf(firstSingleton, 1) <= kTen;
    if (ctx.longLen >= 6 && ctx.stage == 6 && gerber() && partnersJumpShift &&
        ourSavedCallE(kCallLevel) == '3' && ourSavedCallE(kCallStrain) == kNotrumpLetter &&
        ctx.bidStrain == ctx.longStrain && aces == 3 && (hasVoid() || lowSingleton) &&
        g.combinedPoints <= 19 && ctx.myKings() <= 2) {
        ctx.strain = ctx.lastStrain;
        if (isSetLetter(ctx.strain) && ctx.strain != kNoStrain && isGameContract()) {
            passNow(ctx);
        } else {
            stepT(ctx);
        }
        return true;
    }
    // R5.5. Saved call D notrump: saved call E's major with three cards to the ten, else five
    // of the long suit.
    if (d2 == kNotrumpLetter) {
        const char e1 = ourSavedCallE(kCallLevel);
        const char e2 = ourSavedCallE(kCallStrain);
        if (isMinorLetter(ctx.longStrain) && ctx.longLen <= 6 && partnersJumpShift &&
            isMajorLetter(e2) && isSetLetter(e1) && e1 >= '3' && lengthOf(e2) >= 3 &&
            cardOf(e2, 1) >= kTen) {
            g.newBidLevel = '1';
            stepW(ctx, e2);
            return true;
        }
        g.newBidLevel = '5';
        stepW(ctx, ctx.longIdx == 0 ? ctx.bidStrain : ctx.longStrain);
        return true;
    }
    // R5.6. Five of saved call D's strain.
    g.newBidLevel = '5';
    stepW(ctx, d2);
    return true;
}

// Rule R6, our suit agreed: six after partner's notrump with shortness, or with our long
// major at stage 7. True when it has made the call.
bool agreedSuitSixes(SlamDecisionContext& ctx) {
    if (ctx.topSuit == kNoStrain) return false;
    const std::int32_t aces = ctx.aces();
    // R6.1. Gerber at stage 5 after notrump in saved call D, three aces between us and
    // shortness: six.
    if (gerber() && ctx.stage == 5 && ctx.savedDStrain == kNotrumpLetter && aces >= 3 &&
        shortSomewhere()) {
        bidSmallSlam(ctx.savedAStrain, ctx.decided, ctx.strain);
        stepT(ctx);
        return true;
    }
    if (ctx.stage >= 7) {
        const bool longMajor = isMajorLetter(ctx.longStrain) && ctx.longLen >= 7 &&
                               workRank(ctx.longIdx, 4) >= kTen && aces >= 3 &&
                               shortSomewhere();
        // R6.2. Gerber with the conventions suspended after our one-level jump bid and 3NT in
        // saved call F, a seven-card major with the ten fourth: six.
        if (gerber() && ctx.savedDLevel == '1' && ourSideMadeJumpBid() &&
            sharedGlobal().conventionsSaved && ctx.savedFStrain == kNotrumpLetter &&
            ctx.savedFLevel == '3' && longMajor) {
            bidSmallSlam(ctx.savedAStrain, ctx.decided, ctx.strain);
            stepT(ctx);
            return true;
        }
        // R6.2, otherwise. Our minor with that long major: six of the major.
        if (isMinorLetter(ctx.topSuit) && longMajor) {
            raiseOurHighestSuitBid(ctx.longStrain);
            bidSmallSlam(ctx.savedAStrain, ctx.decided, ctx.strain);
            stepT(ctx);
            return true;
        }
    }
    return false;
}

// Rules R7 to R9, no suit agreed: six notrump or six of the long suit after our Gerber ask.
// True when one of them has made the call.
bool noSuitGerberStrains(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.topSuit != kNoStrain) return false;
    const std::int32_t aces = ctx.aces();
    const bool flat = !hasVoid() && !hasSingleton();
    const bool partners = ctx.bidByPartner();
    const bool noTheirBid = ctx.theirBidder == kUnset;
    // R7.1. Unopposed, 20 points, a long minor, our Gerber ask noted, flat with three aces
    // between us: six notrump.
    if (noTheirBid && g.bidderPoints >= 20 && ctx.savedDStrain != ctx.bidStrain &&
        ctx.savedDStrain != kNotrumpLetter && isMinorLetter(ctx.longStrain) && partners &&
        g.auctionCharD == g.actingLetter && lastGerberAsker() && flat && aces == 3) {
        g.newBidLevel = '6';
        ctx.strain = kNotrumpLetter;
        stepT(ctx);
        return true;
    }
    // R7.2. 19 points with the acting seat noted, Gerber, flat, an ace missing: notrump.
    if (g.bidderHcp >= 19 && g.auctionCharD == g.actingLetter && gerber() && flat && aces <= 3) {
        stepU(ctx);
        return true;
    }
    // R7.3. Partner's notrump, our Gerber ask, a six-card suit with the queen third: the long
    // suit, at seven or six by the shortness, the aces and the points for our range.
    if (ctx.bidStrain == kNotrumpLetter && partners && ctx.longLen >= 6 &&
        workRank(ctx.longIdx, 3) == kQueen && lastGerberAsker()) {
        static constexpr std::int32_t kGrandOver[3] = {20, 17, 16};
        static constexpr std::int32_t kSmallOver[3] = {17, 14, 13};
        ctx.strain = ctx.longStrain;
        if (hasVoid() && aces >= 3 && hcpOverRange(kGrandOver)) {
            g.newBidLevel = '7';
        } else if ((hasVoid() || singletonNotHonour()) && aces >= 3 &&
                   hcpOverRange(kSmallOver)) {
            g.newBidLevel = '6';
            if (isMinorLetter(ctx.longStrain) && ctx.longLen <= 7) {
                stepU(ctx);
                return true;
            }
        } else if (noTheirBid && singletonNotHonour() && secondSingletonSuit() != 0 &&
                   workRank(ctx.longIdx, 3) == kQueen && gerber() && aces >= 3) {
            g.newBidLevel = '6';
            stepW(ctx, ctx.longStrain);
            return true;
        }
        stepT(ctx);
        return true;
    }
    // R7.4. Partner's notrump and a seven-card suit: the long suit.
    if (ctx.bidStrain == kNotrumpLetter && ctx.longLen >= 7) {
        stepW(ctx, ctx.longStrain);
        return true;
    }
    // R8. Our Gerber ask after our clubs, 2D in saved call A, 2H in saved call D and 1NT in
    // saved call F, a five-card suit to the ten third, 22 together, shortness and three aces
    // between us: six of the long suit.
    if (lastGerberAsker() && ctx.longLen >= 5 && workRank(ctx.longIdx, 3) >= kTen &&
        ctx.bidStrain == kClubLetter && ctx.savedAStrain == kDiamondLetter &&
        ctx.savedDStrain == kHeartLetter && ctx.savedFLevel == '1' &&
        ctx.savedFStrain == kNotrumpLetter && g.combinedPoints >= 22 && shortSomewhere() &&
        aces >= 3) {
        g.newBidLevel = '6';
        ctx.strain = ctx.longStrain;
        stepT(ctx);
        return true;
    }
    // R9. Unopposed without a long suit, our noted Gerber ask after partner's 3NT-range
    // notrump in saved call F, a void in our last bid's suit and three aces between us: six
    // notrump.
    if (noTheirBid && ctx.longIdx == 0 && lastGerberAsker() && g.bidderPoints >= 19 &&
        g.auctionCharD == g.auctionLetterPair[1] && ctx.savedFStrain == kNotrumpLetter &&
        hasVoid() && !hasSingleton() && aces == 3 &&
        isMinorLetter(ourSavedCallE(kCallStrain)) && isSuitLetter(ctx.bidStrain) &&
        lengthOf(ctx.bidStrain) == 0) {
        g.newBidLevel = '6';
        ctx.strain = kNotrumpLetter;
        stepT(ctx);
        return true;
    }
    return false;
}

// Rule R10, our suit agreed, or no last bid, or partner's notrump with a void: the slam in our
// suit or the long suit, a cue bid, or the pass. Always makes the call.
void agreedOrLongSuitStrain(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char h = ctx.topSuit;
    const bool agreed = h != kNoStrain;
    const std::int32_t aces = ctx.aces();
    const char s = ctx.lastStrain;
    // R10.1. Partner's notrump, a singleton and three aces between us: six of our suit.
    if (agreed && ctx.bidStrain == kNotrumpLetter && g.auctionFlagB && ctx.bidByPartner() &&
        hasSingleton() && aces >= 3) {
        bidSmallSlam(ctx.savedAStrain, ctx.decided, ctx.strain);
        stepT(ctx);
        return;
    }
    // R10.2. Partner's five-level bid in a higher suit than ours: the next unbid suit as a cue
    // bid, an ask.
    if (g.callLevel == '5' && agreed && g.callStrain != h && g.callStrain != kNotrumpLetter &&
        byPartner(g.callBidder) && h < g.callStrain && isSuitLetter(nextUnbidSuitAbove())) {
        g.newBidLevel = '1';
        ctx.strain = nextUnbidSuitAbove();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setSlamAskStep1();
        makeCall(ctx.strain);
        ctx.decided = 1;
        return;
    }
    // R10.3. At the five level, our opened major in a higher strain than our last bid, the
    // diamond ace missing, the king or queen of trumps, the club queen third and our jump bid:
    // six of our suit.
    if (g.callLevel == '5' && majorOrNotrump(s) && ctx.savedAStrain != ctx.bidStrain &&
        ctx.bidStrain > kDiamondLetter && ctx.savedAStrain == h && isMajorLetter(h) &&
        byActingSeat(ourSavedCallA(kCallLetter)) && cardOf(kDiamondLetter, 1) != kAce &&
        (holdsKingInOurHighestSuit() || holdsAgreedSuitQueen()) &&
        cardOf(kClubLetter, 3) == kQueen && ourSideMadeJumpBid()) {
        g.newBidLevel = '6';
        ctx.strain = h;
        makeCall(ctx.strain);
        endSlamConversation(ctx.decided);
        return;
    }
    // R10.4. No last bid, partner's saved call A, our jump shift with a six-card suit to the
    // ten third, 23 together, a singleton and the aces: six of the long suit.
    if (ctx.bidStrain == kUnset && diamondsOrHigher(s) && !agreed &&
        byPartner(ourSavedCallA(kCallLetter)) && ctx.longLen >= 6 &&
        workRank(ctx.longIdx, 3) >= kTen && madeJumpShift() && g.auctionCharB == kUnset &&
        g.combinedPoints >= 23 && hasSingleton() &&
        (aceCount() >= 3 || (aceCount() == 2 && kingFirstOrSecond(ctx.longIdx)))) {
        g.newBidLevel = '6';
        ctx.strain = ctx.longStrain;
        makeCall(ctx.strain);
        endSlamConversation(ctx.decided);
        return;
    }
    // R10.5. No suit agreed, a long suit: its strain; over partner's 1NT Gerber step with long
    // clubs a void and the points make it six; a game in it stands.
    if (!agreed && ctx.longIdx != 0) {
        ctx.strain = ctx.longStrain;
        if (ctx.longStrain == kClubLetter && g.callLevel == '4' &&
            ctx.bidStrain == kNotrumpLetter && g.auctionFlagB && !ourConvention("myMajOnly")) {
            if (!hasVoid()) {
                passNow(ctx);
                return;
            }
            const std::int32_t bp = g.bidderPoints;
            const bool rangeExcuse = (ourConvention("myT15_17") && bp >= 13) ||
                                     (ourConvention("myT16_18") && bp >= 12);
            if (bp <= 15 && !rangeExcuse) {
                passNow(ctx);
                return;
            }
            g.newBidLevel = '6';
        }
        if (ctx.strain != s) {
            stepT(ctx);
            return;
        }
        if (isGameContract()) {
            passNow(ctx);
            return;
        }
        stepT(ctx);
        return;
    }
    // R10.6. Hearts agreed and last, 2NT in saved call D after a one-level opening, one ace
    // without a void after partner's jump shift: pass.
    if (h == kHeartLetter && s == kHeartLetter && ctx.savedDLevel == '2' &&
        ctx.savedDStrain == kNotrumpLetter && ctx.savedALevel == '1' && !hasVoid() &&
        aceCount() == 1 && partnerMadeJumpShift()) {
        passNow(ctx);
        return;
    }
    // R10.7. An eight-card suit with twelve tricks outside our suit: six of it, as an ask;
    // else our suit. With no suit agreed and no long suit nothing can be bid: the pass.
    if (ctx.longLen >= 8 && longSuitTricks(ctx) >= 12 && ctx.longStrain != h) {
        g.newBidLevel = '6';
        ctx.strain = ctx.longStrain;
        stepZ(ctx);
        return;
    }
    if (!agreed) {
        passNow(ctx);
        return;
    }
    stepW(ctx, h);
}

// Rule R11, the strain of our last bid. Always makes the call.
void lastBidStrain(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = ctx.aces();
    const char s = ctx.lastStrain;
    const char ls = ctx.longStrain;
    const bool partnersCall = byPartner(g.callBidder);
    const bool asker = lastGerberAsker();
    ctx.strain = ctx.bidStrain;
    const char x = ctx.strain;
    // R11.1. Partner's bid, our Gerber ask, shortness, 20 together and three aces between us
    // (with exactly three, no unguarded doubleton in an unbid suit): six.
    if (ctx.bidByPartner() && ctx.savedAStrain != kNotrumpLetter && asker && shortSomewhere() &&
        g.combinedPoints >= 20 && aces >= 3 && (aces != 3 || !hasUnsafeDoubletonInUnbidSuit())) {
        g.newBidLevel = '6';
        stepT(ctx);
        return;
    }
    const bool gameInX = partnersCall && s == x && isGameContract();
    // R11.2. Partner's game in our last bid's strain, our Gerber ask, a six-card minor and a
    // void: the minor.
    if (gameInX && ctx.longLen >= 6 && isMinorLetter(ls) && asker && ls != s && hasVoid()) {
        stepW(ctx, ls);
        return;
    }
    // R11.3. Partner's call in our long suit after a two-over-one and our Gerber ask, nine
    // tricks, 19 together and a void: six.
    if (partnersCall && ls == x && ctx.longLen >= 7 && longSuitTricks(ctx) >= 9 &&
        byActingSeat(ctx.bidder) && asker && s == x && g.callLevel <= '5' &&
        g.combinedPoints >= 19 && ourSideMadeTwoOverOne() && byPartner(g.auctionCharD) &&
        (hasVoid() || (hasSingleton() && twoOrMoreVoids()))) {
        g.newBidLevel = '6';
        stepT(ctx);
        return;
    }
    // R11.4. Partner's four-level game unopposed, our Gerber ask, a seven-card major above it
    // with ten tricks: the major.
    if (gameInX && g.callLevel <= '4' && ctx.theirBidder == kUnset && ctx.longLen >= 7 &&
        isMajorLetter(ls) && longSuitTricks(ctx) >= 10 && !byActingSeat(ctx.bidder) && s < ls &&
        asker && ourSavedCallE(kCallStrain) == ctx.savedAStrain) {
        stepW(ctx, ls);
        return;
    }
    // R11.5. Partner's game in our last bid's strain: pass.
    if (gameInX) {
        passNow(ctx);
        return;
    }
    if (asker) {
        // R11.6, first case. Our clubs, long: six over a four-level call; notrump without a
        // void unless the first singleton is in their suit at stage 5 with fewer than three
        // aces.
        if (ctx.bidStrain == kClubLetter && ls == kClubLetter) {
            if (g.callLevel == '4' && x == kClubLetter) g.newBidLevel = '6';
            const bool singletonInTheirs =
                hasSingleton() && ctx.theirStrain == suitWithLength(1);
            if (!hasVoid() && ((ctx.stage != 5 || aceCount() >= 3) || !singletonInTheirs)) {
                stepU(ctx);
            } else {
                stepT(ctx);
            }
            return;
        }
        // R11.6, second case. Partner's notrump at stage 3, three aces between us and
        // shortness: clubs, as an ask.
        if (ctx.bidStrain == kNotrumpLetter && ctx.bidByPartner() && ctx.stage == 3 &&
            aces >= 3 && shortSomewhere()) {
            ctx.strain = kClubLetter;
            stepZ(ctx);
            return;
        }
    }
    // R11.7. Our Gerber ask over partner's minor, a six-card major with ten tricks, two aces
    // between us and shortness: six of the major, as an ask.
    if (asker && ctx.bidStrain != kNotrumpLetter && isMinorLetter(x) && x != ls &&
        isMajorLetter(ls) && ctx.bidByPartner() && ctx.longLen >= 6 &&
        longSuitTricks(ctx) >= 10 && aces >= 2 && shortSomewhere()) {
        g.newBidLevel = '6';
        ctx.strain = ls;
        stepZ(ctx);
        return;
    }
    // R11.8. Our own one-level minor after our two of it and their two-level overcall, short
    // in their suit, a seven-card minor with eleven tricks: six of it (notrump with seven
    // cards), as an ask.
    const bool shortInTheirs = isSuitLetter(ctx.theirStrain) &&
                               (suitWithLength(0) == ctx.theirStrain ||
                                suitWithLength(1) == ctx.theirStrain);
    if (asker && byActingSeat(ctx.bidder) && ctx.bidStrain != kNotrumpLetter &&
        ctx.bidLevel == '1' && isMinorLetter(x) && x == ls && g.combinedPoints >= 16 &&
        ctx.longLen >= 7 && longSuitTricks(ctx) >= 11 && aces >= 3 && shortInTheirs &&
        theirLastBid(kCallLevel) == '2' && ctx.savedALevel == '2' &&
        ctx.savedAStrain == ctx.bidStrain && byActingSeat(ourSavedCallA(kCallLetter)) &&
        ctx.theirBidder == theirSavedCallA(kCallLetter)) {
        g.newBidLevel = '6';
        ctx.strain = ctx.longLen >= 8 ? ls : kNotrumpLetter;
        stepZ(ctx);
        return;
    }
    // R11.9.
    stepT(ctx);
}

// Point R: the strain rules. Always makes the call.
void strainRules(SlamDecisionContext& ctx) {
    if (notrumpAndTwoSuiterStrains(ctx)) return;
    if (savedCallDStrain(ctx)) return;
    if (agreedSuitSixes(ctx)) return;
    if (noSuitGerberStrains(ctx)) return;
    // R10. Our suit agreed, no last bid, or partner's notrump with a void.
    if (ctx.topSuit != kNoStrain || ctx.bidStrain == kUnset ||
        (ctx.bidStrain == kNotrumpLetter && hasVoid())) {
        agreedOrLongSuitStrain(ctx);
        return;
    }
    // R11. The other cases.
    lastBidStrain(ctx);
}


// How the level rules leave the turn.
enum class Level {
    StrainRules,  // the level is set: the strain rules choose the strain (point R)
    CallMade,     // the rule has made its call (or the pass)
};

// Rule 102's test of a doubled contract: over a double by an opponent, with the auction's
// flag G, the contract's suit must hold the queen or better on top, or be void; over
// partner's double it need not.
bool holdsContractSuitOverDouble() {
    const AGlobal& g = sharedGlobal();
    if (!(g.auctionFlagG && g.callBidder == kDoubledMark && anOpponentHasDoubled())) return true;
    if (!isSuitLetter(g.callStrain)) return false;
    return lengthOf(g.callStrain) == 0 || cardOf(g.callStrain, 1) >= kQueen;
}

// Rules 102 to 110. True when one of them has set the level or made the call; `level` says
// which.
bool levelAndSixNotrumpRules(SlamDecisionContext& ctx, Level& level) {
    AGlobal& g = sharedGlobal();
    const char h = ctx.topSuit;
    const bool agreed = h != kNoStrain;
    const char s = ctx.lastStrain;
    const std::int32_t aces = ctx.aces();
    const bool bw = blackwood();
    level = Level::StrainRules;
    // Rule 102. Advanced Blackwood after our jump bid with three aces between us, the current
    // call not partner's; or a one-loser hand with eight cards in a suit: six.
    if ((bw && g.levelAdvanced && !byPartner(g.callBidder) && ourSideMadeJumpBid() &&
         aces == 3 && holdsContractSuitOverDouble()) ||
        (losingTrickCount() <= 1 && ctx.longLen >= 8)) {
        g.auctionFlagF = 1;
        g.newBidLevel = '6';
        return true;
    }
    // Rule 103. Partner's call in our suit with his recorded meaning after a one-level saved
    // call A, three aces between us: pass.
    if (bw && byPartner(g.callBidder) && g.userCallMeaningA && ctx.savedALevel == '1' &&
        aces == 3 && g.callStrain == h) {
        passNow(ctx);
        level = Level::CallMade;
        return true;
    }
    // Rule 104. Blackwood over their values, unopposed, our ask, three aces between us and a
    // singleton, after our high strains without Acol, or Benjamin not vulnerable: six.
    const bool highStrains = diamondsOrHigher(ctx.bidStrain) && diamondsOrHigher(s);
    const bool highWithoutAcol = highStrains && !ourConvention("myACOLF");
    const bool benjamin = ourConvention("myBenjF") && !ourSideVulnerable() &&
                          !(highStrains && ctx.bidStrain == kDiamondLetter);
    if (bw && theirSideFlagFBit() && (highWithoutAcol || benjamin) &&
        ctx.theirBidder == kUnset && lastBlackwoodAsker() && aces >= 3 && hasSingleton()) {
        g.auctionFlagF = 1;
        g.newBidLevel = '6';
        return true;
    }
    // Rule 105. Stage 6 unopposed, our own one-level bid and ask, 20 together, three aces
    // between us and a singleton without a void: six.
    if (bw && agreed && ctx.stage == 6 && ctx.theirBidder == kUnset &&
        byActingSeat(ctx.bidder) && ctx.savedAStrain != kNotrumpLetter &&
        ourSavedCallE(kCallStrain) != ctx.savedAStrain && ctx.bidLevel == '1' &&
        diamondsOrHigher(s) && lastBlackwoodAsker() && aces >= 3 && g.combinedPoints >= 20 &&
        hasSingleton() && !hasVoid()) {
        g.auctionFlagF = 1;
        g.newBidLevel = '6';
        return true;
    }
    // Rule 106. Our ask after our one-level saved call A, at most five of our suit, 17 points,
    // flat with the controls: six notrump.
    const bool partnerThird = g.auctionLetters[3] == partnerLetter();
    const bool jumpToThreeOfA = ourSideMadeJumpBid() && ctx.savedDLevel == '3' &&
                                ctx.savedDStrain == ctx.savedAStrain;
    if (bw && diamondsOrHigher(s) && g.auctionLetterPair[2] == ourSavedCallA(kCallLetter) &&
        agreed && lengthOf(h) <= 5 && ctx.savedALevel == '1' && (partnerThird || jumpToThreeOfA) &&
        g.bidderHcp >= 17 && !hasVoid() && !hasSingleton() && hasSlamControls()) {
        sixNotrumpNow(ctx);
        level = Level::CallMade;
        return true;
    }
    // Rule 107. 26 together, two aces, the queen of trumps, a singleton, no long suit, three
    // kings and three queens: six of our suit.
    if (bw && diamondsOrHigher(s) && agreed && g.combinedPoints >= 26 && aceCount() >= 2 &&
        holdsAgreedSuitQueen() && hasSingleton() && longestSuitLength() == 0 &&
        kingCount() >= 3 && queenCount() >= 3) {
        bidSmallSlam(ctx.savedAStrain, ctx.decided, ctx.strain);
        return true;
    }
    // Rule 108. Our ask over clubs, partner's bid, 19 together, three aces and a singleton
    // other than the ace: six of our suit.
    if (s == kClubLetter && lastBlackwoodAsker() && agreed && g.combinedPoints >= 19 &&
        ctx.bidByPartner() && aceCount() >= 3 && hasSingleton() &&
        cardOf(suitWithLength(1), 1) != kAce) {
        bidSmallSlam(ctx.savedAStrain, ctx.decided, ctx.strain);
        return true;
    }
    // Rule 109. Our 2NT at stage 4 with our major, partner's five-level call in another
    // strain, a five-card side suit below it headed by the queen second, the king second in
    // trumps and 22 together: six of our suit.
    if (lastBlackwoodAsker() && aceCount() >= 2 && isMajorLetter(h) &&
        losingTrickCount() <= 10 && ctx.stage == 4 && g.callLevel == '5' &&
        ourLastBidIs(ctx, '2', kNotrumpLetter) && g.auctionFlagB && diamondsOrHigher(s) &&
        g.callStrain != h && g.combinedPoints >= 22 && byActingSeat(ctx.bidder) &&
        ctx.savedAStrain != kNotrumpLetter && ctx.theirBidder == kUnset &&
        ctx.longStrain != h && ctx.longStrain < h && ctx.longLen >= 5 &&
        workRank(ctx.longIdx, 2) >= kQueen && ctx.topCard(2) == kKing && lengthOf(h) >= 3) {
        bidSmallSlam(ctx.savedAStrain, ctx.decided, ctx.strain);
        return true;
    }
    // Rule 110. Our strong two with partner's 2NT answer and five-level call in our strain,
    // over their values, flat with 24 points, three kings, three queens and the controls: six
    // notrump.
    if (lastBlackwoodAsker() && (isMinorLetter(h) || !agreed) && s == h &&
        ctx.savedALevel == '2' && ctx.lastLevel == '5' && ctx.savedAStrain == kNotrumpLetter &&
        inSuitRange(g.curSuit) && workRank(g.curSuit, 1) < kAce && g.bidderPoints >= 24 &&
        !hasVoid() && !hasSingleton() && hasSlamControls() && theirSideFlagFBit() &&
        isOurStrongTwoBid() && kingCount() >= 3 && queenCount() >= 3) {
        sixNotrumpNow(ctx);
        level = Level::CallMade;
        return true;
    }
    return false;
}

// Rule 111, with Blackwood: the stops at the five level, else the level of the bid.
Level blackwoodLevel(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char h = ctx.topSuit;
    const std::int32_t aces = ctx.aces();
    // Rule 111.1. Partner's call in our suit at the five level or below, three aces between
    // us, no shortness: pass.
    if (byPartner(g.callBidder) && g.callLevel <= '5' && aces == 3 && g.callStrain == h &&
        !shortSomewhere()) {
        passNow(ctx);
        return Level::CallMade;
    }
    // Rule 111.2. Five of our minor with two aces missing, or with one missing opposite a
    // passed partner and little to spare: pass.
    if (isMinorLetter(h) && g.callLevel == '5' && g.callStrain == h &&
        (aces <= 2 || (aces <= 3 && partnerIsPassedHand() && g.combinedPoints <= 19 &&
                       g.bidderHcp <= 14))) {
        passNow(ctx);
        return Level::CallMade;
    }
    // Rule 111.3. Above the five level the cheapest bid, else the five level.
    g.newBidLevel = g.callLevel > '5' ? '1' : '5';
    return Level::StrainRules;
}

// Rule 112, without Blackwood: six in the long suit, six notrump or six clubs after our
// Gerber ask, else the four level.
Level gerberLevel(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char h = ctx.topSuit;
    const char ls = ctx.longStrain;
    const std::int32_t aces = ctx.aces();
    const std::int32_t cp = g.combinedPoints;
    // Rule 112.1. Our jump shift opposite our partner's last bid, 15 points, three aces
    // between us, a seven-card suit with the queen third and shortness: six of it.
    if (ctx.bidStrain != kNotrumpLetter && !byActingSeat(ctx.bidder) && madeJumpShift() &&
        g.bidderPoints >= 15 && aces == 3 && ctx.longLen >= 7 &&
        workRank(ctx.longIdx, 3) == kQueen && shortSomewhere()) {
        raiseOurHighestSuitBid(ls);
        bidSmallSlam(ctx.savedAStrain, ctx.decided, ctx.strain);
        return Level::StrainRules;
    }
    // Rule 112.2. Partner's clubs after notrump in saved call D over their values, our Gerber
    // ask with the points for the level of D: six of a good six-card suit; with shortness the
    // strain rules decide at the cheapest level; else six notrump.
    const std::int32_t hcp = g.bidderHcp;
    const bool pointsForD =
        (ctx.savedDLevel == '3' && (hcp >= 8 || (ctx.longLen >= 6 && cp >= 8))) ||
        (ctx.savedDLevel == '2' && (hcp >= 10 || cp >= 10));
    if (ctx.bidStrain == kClubLetter && ctx.bidByPartner() &&
        ctx.savedDStrain == kNotrumpLetter && ctx.savedAStrain != kNotrumpLetter &&
        theirSideFlagFBit() && lastGerberAsker() && pointsForD) {
        if (ctx.longLen >= 6 && workRank(ctx.longIdx, 2) >= kTen &&
            workRank(ctx.longIdx, 1) >= kQueen) {
            raiseOurHighestSuitBid(ls);
            bidSmallSlam(ctx.savedAStrain, ctx.decided, ctx.strain);
            return Level::StrainRules;
        }
        if (shortSomewhere()) {
            g.newBidLevel = '1';
            return Level::StrainRules;
        }
        sixNotrumpNow(ctx);
        return Level::CallMade;
    }
    // Rule 112.3. Our own clubs agreed, our Gerber ask over their values, a void, 25 together,
    // the queen second in clubs and three aces: six clubs.
    if (ctx.bidStrain == kClubLetter && h == kClubLetter && byActingSeat(ctx.bidder) &&
        ctx.savedAStrain != kNotrumpLetter && theirSideFlagFBit() && lastGerberAsker() &&
        hasVoid() && cp >= 25 && ctx.topCard(2) >= kQueen && aceCount() >= 3) {
        sixNow(ctx, kClubLetter);
        return Level::CallMade;
    }
    // Rule 112.4. No suit agreed, under Gerber: six of the long suit after partner's jump
    // shift with our own six-card suit and a void; or opposite partner's notrump with a
    // seven-card suit, eleven tricks and two short suits; or at stage 3 opposite partner's
    // 2NT with a seven-card suit, eleven tricks and shortness in their suit or unopposed.
    if (h == kNoStrain && gerber()) {
        const bool savedEThreeNotrump =
            ourSavedCallE(kCallLevel) == '3' && ourSavedCallE(kCallStrain) == kNotrumpLetter;
        const bool ownSixCardSuit = byActingSeat(ctx.bidder) && savedEThreeNotrump &&
                                    partnerMadeJumpShift() && aces >= 3 &&
                                    lengthOf(ctx.bidStrain) >= 6 &&
                                    cardOf(ctx.bidStrain, 3) == kQueen && cp >= 19 && hasVoid();
        const bool longSuitPartner = ctx.bidByPartner() && aces >= 3 && ctx.longLen >= 7 &&
                                     longSuitTricks(ctx) >= 11;
        const bool twoShortSuits =
            (hasVoid() && hasSingleton()) || twoOrMoreSingletons() || twoOrMoreVoids();
        const bool overNotrump =
            longSuitPartner && ctx.bidStrain == kNotrumpLetter && cp >= 18 && twoShortSuits;
        const char theirs = ctx.theirStrain;
        const bool shortInTheirs =
            isSuitLetter(theirs) && (suitWithLength(1) == theirs || suitWithLength(0) == theirs);
        const bool overTwoNotrump = ctx.stage == 3 && longSuitPartner &&
                                    ourLastBidIs(ctx, '2', kNotrumpLetter) && cp >= 13 &&
                                    shortSomewhere() &&
                                    (ctx.theirBidder == kUnset || shortInTheirs);
        if (ownSixCardSuit || overNotrump || overTwoNotrump) {
            sixNow(ctx, ls);
            return Level::CallMade;
        }
    }
    // Rule 112.5. The four level.
    g.newBidLevel = '4';
    return Level::StrainRules;
}

// Rules 102 to 112, the level rules.
Level levelRules(SlamDecisionContext& ctx) {
    Level level = Level::StrainRules;
    if (levelAndSixNotrumpRules(ctx, level)) return level;
    if (blackwood()) return blackwoodLevel(ctx);
    return gerberLevel(ctx);
}

}  // namespace

void slamLevelAndStrainRules(SlamDecisionContext& ctx) {
    if (levelRules(ctx) == Level::StrainRules) strainRules(ctx);
}
