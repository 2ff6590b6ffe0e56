// The situation block with six or more cards in call A's suit, later rules (L36 to L55) and
// the level cascade that places call A's suit when no other rule has chosen (F1 to F13).
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responder_rebid/rebid_situation_groups.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

char sideSuitWithTwoTopHonours() {
    const std::int32_t longest = longestSuit();
    const std::int32_t ourBidSuit = ourLastBidStrainIndex();
    for (const Suit suit : {kSpades, kHearts, kClubs, kDiamonds}) {
        if (suit == longest || suit == ourBidSuit) continue;
        if (lengthOfSuit(suit) >= 3 && workRank(suit, 2) >= kQueen) return strainChar(suit);
    }
    return kNoStrain;
}

namespace {

// The splinter bid ends the rule with the tail when it is made; a declined splinter makes no
// call, and the later rules go on.
bool splinterAndFinish(RebidRulesContext& ctx) {
    chooseSplinterBid(ctx.decided, ctx.strain);
    if (!ctx.decided) return false;
    finishLongSuitRule(ctx);
    return true;
}

// L36 to L43: partner's repeated suit, a side suit with two top honours, a passed hand's
// raise, and the passes and preferences over their bid after our two-level start.
bool repeatedSuitRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t combined = g.combinedPoints;
    const bool noSuitNamed = ctx.ourHigh == kNoStrain;
    const bool acol = ourConvention("myACOLF");
    const std::int32_t tricks = playingTricksLongSuit() + ctx.longLength;
    const bool partnerRepeatsHigh = ctx.lastBid.strain > 'd' &&
                                    ctx.lastBid.strain == ctx.lastCall.strain;

    if (!ctx.twoOverOne && currentBidByPartner()) {
        // L36. Partner's two-level rebid of hearts or spades, two of it and a suit short of
        // game tricks: raise it.
        if (ctx.lastCall.level == '2' && ctx.quietAuction() && combined >= 10 &&
            combined <= 15 && partnerRepeatsHigh && ctx.lastCallLength >= 2 &&
            ctx.longLength >= 6 && tricks < 10) {
            raiseOurHighestSuitBid(ctx.lastCall.strain);
            bidAndFinish(ctx, '1', ctx.lastCall.strain);
            return true;
        }
        // L37. The same with 18 combined and little of partner's suit: a side suit with two
        // top honours.
        if (ctx.lastCall.level == '2' && ctx.quietAuction() && combined >= 18 &&
            partnerRepeatsHigh && ctx.lastCallLength < 2 && ctx.longLength >= 6 &&
            tricks < 10 && unbidSuitFiveOrGoodFour() == kNoStrain) {
            const char side = sideSuitWithTwoTopHonours();
            if (side != kNoStrain) {
                bidAtHeldLevel(ctx, side);
                return true;
            }
        }
        // L38. Partner's three-level rebid with three of it and 13 combined: raise it, to
        // five of a minor with 15.
        if (ctx.lastCall.level == '3' && combined >= 13 &&
            ctx.lastCall.strain == ctx.lastBid.strain && ctx.lastCallLength >= 3 &&
            ctx.longLength < 8) {
            raiseOurHighestSuitBid(ctx.lastCall.strain);
            if (isMinorLetter(ctx.lastCall.strain) && combined >= 15) {
                setOurJumpBid();
                bidAndFinish(ctx, '5', ctx.lastCall.strain);
            } else {
                bidAtHeldLevel(ctx, ctx.lastCall.strain);
            }
            return true;
        }
    }
    // L39. An equal two-suiter topped by call A's suit, void in partner's repeated suit and
    // 16 combined: a new five-card suit.
    const char fiveCardSuit = unbidFiveCardSuit();
    if (noSuitNamed && g.callLevel < '5' && equalTwoSuiterTopSuit() == ctx.callA.strain &&
        ctx.lastBid.strain == ctx.lastCall.strain && combined >= 16 &&
        ctx.lastCallLength == 0 && fiveCardSuit != kNoStrain) {
        setOurSideFlagB();
        bidAtHeldLevel(ctx, fiveCardSuit);
        return true;
    }
    // L40. A passed hand with four of partner's suit and a weak six-card suit: raise partner.
    if (ctx.lastCallLength >= 4 && ctx.longLength == 6 && g.callLevel < '4' &&
        workRank(ctx.longSuit, 1) < kJack && combined >= 13 && isPassedHand()) {
        raiseOurHighestSuitBid(ctx.lastCall.strain);
        bidAtHeldLevel(ctx, ctx.lastCall.strain);
        return true;
    }
    // L41. After our two-level start, 12 or fewer and their bid above call A's suit: pass,
    // unless a seven-card suit of game tricks ranks above theirs.
    const bool longSuitToBid = ctx.longLength >= 7 && tricks >= 10 && ctx.lastCallLength <= 2 &&
                               ctx.longLetter > g.callStrain;
    if (ctx.callA.level == '2' && hcp <= 12 && !ctx.twoOverOne && noSuitNamed &&
        ((g.callLevel == '3' && ctx.callA.strain < g.callStrain) || g.callLevel >= '4') &&
        !longSuitToBid) {
        passAndFinish(ctx);
        return true;
    }
    // L42 and L43. Our minor outbid at the three level, partner's major headed by the king
    // with a doubleton (three under Acol) of it, no stopper in their suit: partner's major.
    const bool partnersKingMajor = ctx.lastBid.strain > 'g' && cardOf(ctx.lastBid.strain, 1) >= kKing;
    const bool minorOutbid = hcp < 13 && !ctx.quietAuction() && isMinorLetter(ctx.callA.strain) &&
                             noSuitNamed && ctx.lastCallLength < 4 && combined >= 13;
    if (ctx.callA.level > '1' && minorOutbid && g.callLevel == '3' &&
        ctx.callA.strain < g.callStrain && partnersKingMajor && !checkTheirTransferOrBrozel(true) &&
        ((ctx.lastBidLength == 2 && !acol) || (ctx.lastBidLength == 3 && acol))) {
        raiseOurHighestSuitBid(ctx.lastBid.strain);
        bidAtHeldLevel(ctx, ctx.lastBid.strain);
        return true;
    }
    if (ctx.callA.level == '3' && minorOutbid && currentBidByPartner() && g.callLevel == '3' &&
        g.callStrain != kNotrumpLetter && ctx.callA.strain < g.callStrain &&
        ctx.lastBid.strain > 'g' && ctx.lastBid.strain != ctx.lastCall.strain &&
        ctx.lastCallLength <= ctx.lastBidLength + 1 &&
        ((ctx.lastBidLength >= 2 && !acol) || (ctx.lastBidLength >= 3 && acol))) {
        raiseOurHighestSuitBid(ctx.lastBid.strain);
        bidAtHeldLevel(ctx, ctx.lastBid.strain);
        return true;
    }
    return false;
}

// L44 to L51: raises and splinters in partner's major, passes over their three-level bid,
// notrump with their suit stopped, and a seven-card suit's splinter or fourth suit.
bool raiseAndShortnessRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t combined = g.combinedPoints;
    const bool noSuitNamed = ctx.ourHigh == kNoStrain;
    const char partnerMajor = ctx.lastCall.strain;
    const bool newMajorOfPartner =
        isMajorLetter(partnerMajor) && partnerMajor != ctx.callA.strain;

    // L44. Four of partner's new major in a quiet auction with 15 combined: a jump raise, or
    // a splinter with the aces and a shortness below partner's suit.
    if (ctx.lastBid.strain < partnerMajor && ctx.quietAuction() && newMajorOfPartner &&
        combined >= 15 && ctx.longLength <= 6 && ctx.lastCallLength >= 4 && g.callLevel == '1') {
        const std::int32_t aces = aceCount();
        const bool kingHigh = cardOf(partnerMajor, 1) == kKing || cardOf(partnerMajor, 2) == kKing;
        // The shortness read is the hand's first void and first singleton, the void and
        // singleton suits every other rule of this branch reads; a second singleton is not
        // searched for a lower one.
        const char voidSuit = suitWithLength(0);
        const char singleton = suitWithLength(1);
        const bool shortBelow =
            (hasVoid() && voidSuit < partnerMajor && voidSuit != ctx.lastBid.strain) ||
            (hasSingleton() && singleton < partnerMajor && singleton != ctx.lastBid.strain &&
             singletonTopCard() < kKing);
        if (ourConvention("mySplinterF") && (aces >= 2 || (aces == 1 && kingHigh)) && shortBelow) {
            if (splinterAndFinish(ctx)) return true;
        } else {
            setOurJumpBid();
            bidAndFinish(ctx, '3', partnerMajor);
            return true;
        }
    }
    // L45. Partner's new major above our last bid in a quiet auction, a weak hand with a long
    // minor and shortness: back to our last bid's suit.
    if (partnerMajor > ctx.lastBid.strain && ctx.quietAuction() && ctx.longLength >= 6 && hcp < 9 &&
        newMajorOfPartner && ctx.lastCallLength < 4 && ctx.lastCallLength <= ctx.lastBidLength &&
        longestIsMinor(ctx) && g.callLevel == '1' && shortSomewhere()) {
        raiseOurHighestSuitBid(ctx.lastBid.strain);
        bidAtHeldLevel(ctx, ctx.lastBid.strain);
        return true;
    }
    // L46. Five of partner's new major over their bid with a long minor and shortness: a jump
    // raise.
    if (ctx.lastBid.strain < partnerMajor && !ctx.quietAuction() && newMajorOfPartner &&
        combined >= 10 && ctx.longLength <= 6 && ctx.lastCallLength >= 5 && g.callLevel == '1' &&
        longestIsMinor(ctx) && shortSomewhere()) {
        raiseOurHighestSuitBid(partnerMajor);
        setOurJumpBid();
        bidAndFinish(ctx, '3', partnerMajor);
        return true;
    }
    // L47. Their three-level bid above call A's suit, a weak hand without top honours in it
    // and no stopper in their suit: pass.
    if (hcp < 9 && noSuitNamed && ctx.theyHaveBid() && g.callLevel == '3' &&
        ctx.callA.strain < g.callStrain && ourSeatMark() == kUnset && callACard(ctx, 2) < kKing &&
        !ourSideMadeJumpBid() && ctx.theirBid.strain != kNotrumpLetter &&
        lengthOf(ctx.theirBid.strain) >= 2 && !checkTheirTransferOrBrozel(true)) {
        passAndFinish(ctx);
        return true;
    }
    // L48. Partner's repeated major in competition, a long minor and a strong guard in their
    // suit: notrump.
    if (ctx.lastBid.strain == partnerMajor && isMajorLetter(partnerMajor) && noSuitNamed &&
        ctx.longLength < 7 && longestIsMinor(ctx) && ctx.lastCallLength >= 1 &&
        theirHighestSuitBid() != kNoStrain && g.callLevel < '4' && combined < 19 &&
        ourMarkIsPartner() && checkTheirJacobyTransfer(true)) {
        bidAtHeldLevel(ctx, kNotrumpLetter);
        return true;
    }
    // L49. Their transfer (a marked seat, no suit named), 13 to 18 flat with their suit well
    // guarded: 3NT.
    if (ctx.sevenSuit == '0' && noSuitNamed && hcp >= 13 && hcp <= 18 &&
        ctx.lastCallLength < 3 && ctx.lastBid.strain != partnerMajor &&
        theirSeatMark() != kUnset && theirHighestSuitBid() == kNoStrain && currentBidByPartner() &&
        checkTheirJacobyTransfer(true) && !shortSomewhere()) {
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        bidAndFinish(ctx, '3', kNotrumpLetter);
        return true;
    }
    // L50 and L51. A seven-card suit, four of partner's new suit, 18 combined and shortness
    // in a quiet auction: a splinter (when splinters are on), else fourth suit forcing.
    const bool shortness = (hasSingleton() && (!singletonHonourNotAce() || combined >= 20)) ||
                           hasVoid();
    const bool sevenWithFit = ctx.sevenSuit != '0' && noSuitNamed && ctx.lastCallLength >= 4 &&
                              combined >= 18 && ctx.lastBid.strain != partnerMajor &&
                              currentBidByPartner() && ctx.quietAuction() && shortness;
    if (ourConvention("mySplinterF") && sevenWithFit && splinterAndFinish(ctx)) return true;
    if (sevenWithFit && unbidFourthSuit(ctx.jumpShift != 0) != kNoStrain) {
        fourthSuitAndFinish(ctx);
        return true;
    }
    return false;
}

// L52 to L55: notrump over partner's 1NT or their cue bid, the four level and above, and
// game in call A's major. The strain byte holds call A's suit.
bool notrumpAndGameRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char suitA = ctx.callA.strain;

    // L52. Partner's 1NT over our one-level minor, no void and 14: 3NT.
    if (g.callLevel == '1' && ctx.quietAuction() && ctx.lastCall.strain == kNotrumpLetter &&
        isMinorLetter(suitA) && ctx.longLength < 7 && longestIsMinor(ctx) && !hasVoid() &&
        (g.bidderPoints >= 14 || g.bidderHcp >= 14)) {
        bidAndFinish(ctx, '3', kNotrumpLetter);
        return true;
    }
    // L53. Their cue bid of call A's suit, partner repeated his, their suit stopped: notrump.
    if (ctx.lastCallLength <= 2 && ctx.ourHigh == kNoStrain && g.callLevel < '4' &&
        ctx.lastCall.strain == ctx.lastBid.strain && suitA == ctx.theirBid.strain &&
        ctx.theirBid.level < ctx.callA.level && !hasVoid() && g.bidderHcp >= 10 &&
        checkTheirTransferOrBrozel(true) && ourMarkIsPartner() &&
        theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) == kUnset) {
        bidAndFinish(ctx, '1', kNotrumpLetter);
        return true;
    }
    // L54. At the four level and above (not partner's quiet four-level bid below call A's
    // suit): pass their game without a strong guard in their suit, else call A's suit.
    const bool quietFourBelowOurSuit =
        ctx.quietAuction() && g.callLevel == '4' && !(suitA < g.callStrain);
    if (g.callLevel >= '4' && !quietFourBelowOurSuit) {
        if (isGameContract() && theirHighestSuitBid() != kNoStrain &&
            !checkTheirJacobyTransfer(false)) {
            passAndFinish(ctx);
        } else {
            bidAndFinish(ctx, '1', suitA);
        }
        return true;
    }
    // L55. Partner's 1NT as call D, call A's major and 12 (Advanced): game in the major,
    // with shortness in our last bid's suit or no shortness at all.
    if (g.levelAdvanced && ctx.quietAuction() && isMajorLetter(suitA) && g.bidderHcp >= 12 &&
        g.combinedPoints < 19 && ctx.callD.level == '1' && ctx.callD.strain == kNotrumpLetter &&
        (lengthOf(ctx.lastBid.strain) <= 1 || !shortSomewhere())) {
        bidAndFinish(ctx, '4', suitA);
        return true;
    }
    return false;
}

// F13. Partner's call in competition: call A's suit at the cheapest level, an ace ask, no
// level at all, or a jump.
void competitiveLevelForCallA(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const bool ourHighSet = ctx.ourHigh != kNoStrain;
    const bool noSuitNamed = !ourHighSet;
    const bool gate = (ctx.lastCall.strain != ctx.callA.strain || ctx.lastCall.level != '3' ||
                       (isMinorLetter(ctx.lastCall.strain) && combined >= 10)) &&
                      (ctx.lastCall.strain <= ctx.strain || g.callLevel != '3');
    if (!gate) {
        bidAndFinish(ctx, '1', ctx.strain);
        return;
    }
    // 1. Our last bid above the two level in a suit, not over their forcing bid unless at
    // the three level.
    if (ctx.lastBid.level > '2' && isSuitLetter(ctx.lastBid.strain) &&
        (!theirSideBidFlag() || ctx.lastBid.level == '3')) {
        bidAndFinish(ctx, '1', ctx.strain);
        return;
    }
    // 2. No reason to jump.
    if (!((ctx.strain != ctx.lastCall.strain || combined >= 12) &&
          (g.callLevel < '3' || ourHighSet || currentBidByPartner() || g.bidderHcp >= 16))) {
        bidAndFinish(ctx, '1', ctx.strain);
        return;
    }
    // 3. Partner raised call A's suit, seven of it headed by the king second, a singleton
    // and 15 combined: ask for aces.
    if (ctx.lastCall.strain == ctx.callA.strain && g.callLevel < '5' && ctx.longLength >= 7 &&
        ourHighSet && workRank(ctx.longSuit, 2) == kKing && hasSingleton() && combined >= 15 &&
        (!singletonHonourNotAce() || combined >= 17)) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        finishLongSuitRule(ctx);
        return;
    }
    // 4. A two-level call A outbid at the three level without the values to go on.
    if (!((ourHighSet || g.callLevel != '3' || ctx.callA.level != '2' || g.bidderHcp >= 12) &&
          (!(ourHighSet && isMinorLetter(ctx.ourHigh) && g.callLevel == '3') ||
           ctx.callA.level != '2' || combined >= 15 || ctx.theirBid.level < '2'))) {
        bidAndFinish(ctx, '1', ctx.strain);
        return;
    }
    // 5. Partner's four-level bid over our one-level start.
    if (g.callLevel == '4' && currentBidByPartner() && ctx.callA.level == '1') {
        bidAndFinish(ctx, '1', ctx.strain);
        return;
    }
    // 6. and 7. Partner's minor with little of it over their bid, 16 or fewer combined. The
    // copy of our last bid's strain takes partner's strain once the tests reach call A's
    // level and the combined points; step 8 reads it.
    char lastBidCopy = ctx.lastBid.strain;
    if (noSuitNamed && g.callLevel == '3' && ctx.callA.level == '2' && combined <= 16) {
        lastBidCopy = ctx.lastCall.strain;
        if (isMinorLetter(ctx.lastCall.strain) && ctx.lastCallLength <= 1 &&
            theirSeatMark() != kUnset &&
            theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) == kUnset) {
            bidAndFinish(ctx, '1', ctx.strain);
            return;
        }
    }
    if (g.callLevel < '4' && noSuitNamed && ctx.callA.level == '1' &&
        (longestIsMajor(ctx) || ctx.longSuit == 0) && combined <= 16) {
        lastBidCopy = ctx.lastCall.strain;
        if (isMinorLetter(ctx.lastCall.strain) && ctx.lastCallLength <= 4 &&
            theirSeatMark() != kUnset && theirHighestSuitBid() != kNoStrain) {
            bidAndFinish(ctx, '1', ctx.strain);
            return;
        }
    }
    // 8. Partner's three-level minor over their intermediate jump overcall, a minimum: call
    // A's suit at the level newBidLevel holds.
    if (g.callLevel == '3' && ctx.theirBid.level == '3' && ctx.lastBidLength == 0 &&
        currentBidByPartner() && isMinorLetter(lastBidCopy) &&
        lastBidCopy == ctx.lastCall.strain && combined <= 18 && g.bidderHcp <= 11 &&
        ctx.lastCall.strain > ctx.theirBid.strain && theirSeatMark() != kUnset &&
        theirConvention("myint_OvercallF")) {
        bidAtHeldLevel(ctx, ctx.strain);
        return;
    }
    // 9. Otherwise a jump in call A's suit.
    setOurJumpBid();
    setOurSideFlagB();
    bidAndFinish(ctx, levelAboveCall(ctx.strain <= g.callStrain ? 2 : 1), ctx.strain);
}

// F1 to F13: the level of call A's suit.
void levelForCallA(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const std::int32_t combined = g.combinedPoints;
    const bool noSuitNamed = ctx.ourHigh == kNoStrain;
    const std::int32_t tricks = playingTricksLongSuit() + ctx.longLength;
    const char suitA = ctx.strain;
    const auto jumpTo = [&](char level) {
        setOurJumpBid();
        bidAndFinish(ctx, level, suitA);
    };

    // F1. A quiet auction over partner's low bid below call A's one-level suit with 10: a
    // jump, or game with a long suit of nine tricks and 15 to 18 combined.
    if (noSuitNamed && ctx.quietAuction() && ctx.callA.level == '1' && suitA > g.callStrain &&
        hcp >= 10 && g.callLevel <= '2') {
        if (ctx.longLength >= 7 && tricks >= 9 && ctx.lastCallLength <= 2 &&
            !theyHaveLastBid(ctx) && combined >= 15 && combined <= 18) {
            bidAndFinish(ctx, '4', suitA);
        } else {
            jumpTo('3');
        }
        return;
    }
    // F2. A seven-card suit headed by the jack third (or eight headed by the queen second):
    // game.
    if (noSuitNamed && ctx.longLength >= 7 &&
        (workRank(ctx.longSuit, 3) >= kJack ||
         (ctx.longLength >= 8 && workRank(ctx.longSuit, 2) >= kQueen))) {
        bidAndFinish(ctx, '4', suitA, false);
        return;
    }
    // F3. A good seven-card major over partner's raised minor after their low bid, their
    // right-hand seat a passed hand: a jump. Their notrump names no suit: our major ranks
    // above their blank strain.
    if (noSuitNamed && ctx.lastCallLength <= 2 && ctx.lastCall.strain == ctx.lastBid.strain &&
        isMinorLetter(ctx.lastCall.strain) && g.callLevel == '2' && !ctx.quietAuction() &&
        suitA > ctx.theirStrain && combined >= 12 && ctx.longLength >= 7 && isMajorLetter(suitA) &&
        callACard(ctx, 2) >= kQueen && callACard(ctx, 5) >= kSeven && rhoIsPassedHand()) {
        jumpTo('3');
        return;
    }
    // F4. Partner's one-level call in a quiet auction after our one-level start, 10: a jump.
    if (noSuitNamed && hcp >= 10 && ctx.callA.level == '1' && ctx.quietAuction() &&
        ctx.lastCall.level == '1') {
        jumpTo('3');
        return;
    }
    // F5. After our two-over-one, partner repeated his suit, short in it with 15: game.
    if (g.callLevel == '2' && noSuitNamed && points >= 15 && ctx.lastCallLength < 2 &&
        ctx.twoOverOne && ctx.lastBid.strain == ctx.lastCall.strain) {
        jumpTo('4');
        return;
    }
    // F6. A six-card suit with 9 over partner's one-level call other than 1NT: a jump.
    if (noSuitNamed && hcp >= 9 && ctx.longLength >= 6 && g.callLevel == '1' &&
        ctx.quietAuction() && !lastCallIs(ctx, '1', kNotrumpLetter)) {
        jumpTo('3');
        return;
    }
    // F7. Partner's two-level bid below our six-card suit after our one-level start, 10: a
    // jump.
    if (hcp >= 10 && ctx.longLength >= 6 && g.callLevel == '2' && currentBidByPartner() &&
        ctx.longLetter > ctx.lastCall.strain && ctx.callA.level == '1') {
        jumpTo('3');
        return;
    }
    // F8. Seven cards of game tricks, 12 points and a void: game in the longest suit.
    if (noSuitNamed && ctx.callA.level == '1' && g.callLevel <= '2' && points >= 12 &&
        ctx.longLength >= 7 && tricks >= 10 && hasVoid()) {
        bidAndFinish(ctx, '4', ctx.longLetter);
        return;
    }
    // F9. Partner's major over their bid after our minor, a minimum with a fit for it: pass.
    if (noSuitNamed && isMinorLetter(suitA) && isMajorLetter(ctx.lastCall.strain) && points < 13 &&
        !ctx.twoOverOne && ourMarkIsPartner() && !ctx.quietAuction() && currentBidByPartner() &&
        ctx.longLength < 7 && ctx.lastBid.strain != ctx.lastCall.strain && ctx.lastBidLength < 3 &&
        (ctx.lastCallLength >= 4 || (ctx.lastCallLength == 3 && callACard(ctx, 1) >= kQueen))) {
        passAndFinish(ctx);
        return;
    }
    // F10. A minimum (below 16 after our two-over-one): the cheapest level.
    if (noSuitNamed && (points < 13 || (points < 16 && ctx.twoOverOne))) {
        bidAndFinish(ctx, '1', suitA);
        return;
    }
    // F11. They bid our last bid's suit: game.
    if (ctx.theirBid.strain == ctx.lastBid.strain) {
        bidAndFinish(ctx, '4', suitA);
        return;
    }
    // F12. Our minor agreed in a quiet auction with 15 combined: five.
    if (!noSuitNamed && isMinorLetter(ctx.ourHigh) && ctx.ourHigh == ctx.lastBid.strain &&
        combined >= 15 && ctx.quietAuction()) {
        bidAndFinish(ctx, '5', suitA);
        return;
    }
    // F13.
    competitiveLevelForCallA(ctx);
}

}  // namespace

void situationLongSuitLaterRules(RebidRulesContext& ctx) {
    if (!ctx.open()) return;
    if (repeatedSuitRules(ctx) || raiseAndShortnessRules(ctx)) return;
    if (!ctx.open()) return;
    // From here the strain is call A's suit unless a rule names another.
    ctx.strain = ctx.callA.strain;
    if (notrumpAndGameRules(ctx)) return;
    levelForCallA(ctx);
}
