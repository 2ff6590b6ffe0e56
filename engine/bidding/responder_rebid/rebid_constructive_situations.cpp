// The situation block's constructive rules (B1 to B17): a seven-card suit over partner's 1NT,
// hearts over spades, new suits and jumps after a two-over-one, splinters, raises of partner's
// major, 3NT with the shown suits stopped and the passes of partner's limited calls.
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/responder_rebid/rebid_situation_groups.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// Partner's last bid and last call are one major: the suit partner repeated.
bool partnerRepeatedMajor(const RebidRulesContext& ctx) {
    return ctx.lastBid.strain == ctx.lastCall.strain && isMajorLetter(ctx.lastCall.strain) &&
           lastBidByPartner(ctx);
}
// Three cards of partner's last-call suit headed by the jack or better, or four or more.
bool supportForLastCall(const RebidRulesContext& ctx) {
    return ctx.lastCallLength >= 4 ||
           (ctx.lastCallLength == 3 && cardOf(ctx.lastCall.strain, 1) >= kJack);
}

// B1. A seven-card suit headed by the jack or better after partner's 1NT over our one-level
// suit: pass at game, else the suit at game, a jump or the cheapest level by the values.
void sevenCardSuitOverOneNotrump(RebidRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (isGameContract()) {
        ctx.askForPass();
        return;
    }
    const char suit = ctx.callA.strain;
    if (g.combinedPoints >= 16 ||
        (g.combinedPoints >= 12 && playingTricksLongSuit() + ctx.longLength >= 11)) {
        ctx.choose('4', suit);
    } else if (g.callLevel == '1' && g.combinedPoints >= 10) {
        setOurJumpBid();
        ctx.choose('3', suit);
    } else {
        ctx.choose(suit);
    }
}

// B3. Partner's hearts over our spades with three hearts (Advanced): the first step that
// applies gives the call, and the rule always decides.
void heartsOverSpades(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t combined = g.combinedPoints;
    const std::int32_t aces = aceCount();
    const std::int32_t spades = lengthOf(kSpadeLetter);  // call A's suit, as dealt
    ctx.strain = kHeartLetter;
    raiseOurHighestSuitBid(kHeartLetter);

    // 1. Slam values with the aces (or one ace and the heart king on top): ask for aces.
    const bool heartKingHigh = cardOf(kHeartLetter, 1) == kKing || cardOf(kHeartLetter, 2) == kKing;
    if (((hcp >= 15 && hasSingleton()) || combined >= 20) &&
        (aces >= 2 || (aces == 1 && heartKingHigh)) && !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // 2. A balanced 13 to 16 with every suit stopped after partner's low notrump: 3NT.
    if (hcp >= 13 && hcp <= 16 && stoppedSuitCount(false) == 4 &&
        ctx.lastCall.strain == kNotrumpLetter && ctx.lastCall.level <= '2' && isBalanced() &&
        g.callLevel <= '3') {
        ctx.choose('3', kNotrumpLetter);
        return;
    }
    // 3. Partner repeated his major and we are balanced with 13 combined: hearts, a jump to
    // game over a two-level bid.
    if (combined >= 13 && ctx.lastBid.strain == ctx.lastCall.strain &&
        isMajorLetter(ctx.lastCall.strain) && ctx.longLength == 0 && isBalanced() &&
        !ourConvention("myACOLF")) {
        if (g.callLevel == '2') {
            setOurJumpBid();
            ctx.choose('4', kHeartLetter);
        } else {
            ctx.choose(kHeartLetter);
        }
        return;
    }
    // 4. An opening hand, a four-card suit to show at a low strain and an unbid suit stopped:
    // fourth suit forcing.
    if (spades <= 6 && hcp >= 13 && takeoutDoubleResponse(kSpadeLetter, ctx.strain) != 0 &&
        unbidFourthSuit(ctx.jumpShift != 0) != kNoStrain && ctx.strain <= 'g' &&
        firstUnbidSuitWithStopper() != '0') {
        bidSituationFourthSuit(ctx);
        return;
    }
    // 5. An opening hand with another four-card suit: that suit, our highest suit taken back,
    // a game-forcing jump shift over partner's 1NT after our one-level start.
    if (hcp >= 13 && takeoutDoubleResponse(kSpadeLetter, ctx.strain) != 0) {
        raiseOurHighestSuitBid(kNoStrain);
        setOurSideFlagB();
        if (ctx.callA.level == '1' && lastCallIs(ctx, '1', kNotrumpLetter)) {
            g.newBidLevel = '3';
            setJumpShift(ctx.strain);
            setOurSideGameForcing(1);
        }
        ctx.choose(ctx.strain);
        return;
    }
    // 6. Invitational values at the one level, or game values over partner's repeated major
    // at the two level: a jump.
    if (combined >= 10 && g.callLevel == '1') {
        setOurJumpBid();
        ctx.choose('3', ctx.strain);
        return;
    }
    if (combined >= 13 && g.callLevel == '2' && isMajorLetter(ctx.lastCall.strain) &&
        ctx.lastCall.strain == ctx.strain && ctx.strain == ctx.lastBid.strain) {
        setOurJumpBid();
        ctx.choose('4', ctx.strain);
        return;
    }
    // 7. An unpassed hand with 15 and an unbid suit stopped: fourth suit forcing.
    if (!isPassedHand() && spades <= 6 && hcp >= 15 &&
        unbidFourthSuit(ctx.jumpShift != 0) != kNoStrain && firstUnbidSuitWithStopper() != '0') {
        bidSituationFourthSuit(ctx);
        return;
    }
    // 8. Partner's two-level minor after our one-level start, invitational values: a jump.
    if (combined >= 10 && ctx.callA.level == '1' && g.callLevel == '2' &&
        isMinorLetter(ctx.lastCall.strain) && ctx.strain == ctx.lastBid.strain) {
        setOurJumpBid();
        ctx.choose('3', ctx.strain);
        return;
    }
    // 9. Otherwise the strain at the cheapest level.
    ctx.choose('1', ctx.strain);
}

}  // namespace

bool situationConstructiveRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t combined = g.combinedPoints;
    const bool noSuitNamed = ctx.ourHigh == kNoStrain;

    // B1. A seven-card suit after partner's 1NT over our one-level suit.
    if (ctx.open() && ctx.sevenSuit != '0' && workRank(ctx.longSuit, 1) >= kJack &&
        lastCallIs(ctx, '1', kNotrumpLetter) && ctx.callA.level == '1' &&
        ctx.callA.strain > ctx.lastBid.strain) {
        sevenCardSuitOverOneNotrump(ctx);
        return false;
    }
    // B2. Partner's hearts over our spades, 13 to 15 with a 4-3-3-3 hand and at most three
    // hearts (Advanced): 4H.
    const bool heartsOverOurSpades = noSuitNamed && ctx.lastBid.strain == kHeartLetter &&
                                     ctx.callA.strain == kSpadeLetter;
    if (ctx.open() && g.callLevel == '1' && g.levelAdvanced && hcp >= 13 && hcp <= 15 &&
        heartsOverOurSpades && lengthOf(kHeartLetter) <= 3 && notFour333() == 0) {
        raiseOurHighestSuitBid(kHeartLetter);
        ctx.choose('4', kHeartLetter);
        return false;
    }
    // B3. Partner's hearts over our spades with three or more hearts (Advanced).
    if (ctx.open() && g.levelAdvanced && g.bidderPoints >= 10 && heartsOverOurSpades &&
        lengthOf(kHeartLetter) >= 3) {
        heartsOverSpades(ctx);
        return false;
    }
    // B4. After our two-over-one with 20 combined and little support: a five-card or good
    // four-card unbid suit.
    const char unbidSuit = unbidSuitFiveOrGoodFour();
    if (ctx.open() && !g.levelBasic && ctx.twoOverOne && combined >= 20 && noSuitNamed &&
        g.callLevel == '2' && ctx.lastBidLength < 4 && !ourConvention("myForcing1NTF") &&
        unbidSuit != kNoStrain) {
        setOurSideFlagB();
        ctx.choose(unbidSuit);
        return false;
    }
    // B5. After our two-over-one with 19 combined and support for our last bid: a jump in it.
    if (ctx.open() && combined >= 19 && g.callLevel < '4' && noSuitNamed && ctx.twoOverOne &&
        (ctx.lastBidLength >= 4 || (ctx.lastBidLength == 3 && ctx.lastBid.strain > 'g'))) {
        const char suit = ctx.lastBid.strain;
        setOurJumpBid();
        raiseOurHighestSuitBid(suit);
        if (!g.levelAdvanced) setOurSideFlagB();
        ctx.choose(levelAboveCall(suit <= ctx.lastCall.strain ? 2 : 1), suit);
        return false;
    }
    // B6. Support for partner's major, few losers and a void or a small singleton in a quiet
    // auction (splinters on): the splinter bid, decided or not.
    const bool smallSingleton = hasSingleton() && singletonTopCard() < kKing;
    if (ctx.open() && ourConvention("mySplinterF") && noSuitNamed &&
        ctx.lastBid.strain == ctx.callD.strain && !ourConvention("myGerberF") &&
        !theyHaveLastBid(ctx) && !theirSideBidFlag() && !theirSideFlagFBit() &&
        ctx.lastCall.bidder != kDoubledMark && g.callLevel <= '3' && ctx.lastCall.level <= '3' &&
        isMajorLetter(ctx.lastCall.strain) && ctx.losers < 15 && (hasVoid() || smallSingleton) &&
        ctx.lastCallLength >= 3) {
        chooseSplinterBid(ctx.decided, ctx.strain);
        return true;
    }
    // B7. Their cue bid of our suit after partner's one-level raise, little support and
    // under 16 combined: pass.
    if (ctx.open() && noSuitNamed && ctx.lastBid.strain != kNotrumpLetter && ourMarkIsPartner() &&
        ctx.callA.strain == ctx.theirBid.strain && ctx.theirBid.level < ctx.callA.level &&
        ctx.lastBid.strain == ctx.lastCall.strain && ctx.lastBid.level == '1' &&
        ctx.lastCallLength < 4 && combined < 16) {
        ctx.askForPass();
        return true;
    }
    // B8. An opening hand with three of our major and 16 combined: the major, a jump to game
    // when partner raised it below the three level.
    if (ctx.open() && g.bidderPoints >= 13 && noSuitNamed && ctx.lastBidLength >= 3 &&
        isMajorLetter(ctx.lastBid.strain) &&
        (ourSeatMark() != g.actingLetter || ctx.lastCallLength >= 3) && combined >= 16) {
        const char suit = ctx.lastBid.strain;
        raiseOurHighestSuitBid(suit);
        if (suit == ctx.lastCall.strain && g.callLevel < '3') {
            setOurJumpBid();
            ctx.choose('4', suit);
        } else {
            ctx.choose('1', suit);
        }
        return false;
    }
    // B9. After our two-over-one, slam values and a fit (Advanced): ask for aces.
    const bool fitInHigherSuit = ctx.lastBid.strain > 'g' && supportForLastCall(ctx);
    const bool fitInPartnersRepeat =
        lastBidByPartner(ctx) && ctx.lastBid.strain == ctx.lastCall.strain &&
        !partnerRhoPassedSinceBid() &&
        (ctx.lastCallLength >= 3 ||
         (ctx.lastCallLength == 2 && cardOf(ctx.lastCall.strain, 2) >= kJack));
    if (ctx.open() && g.levelAdvanced && combined >= 19 && ctx.twoOverOne && noSuitNamed &&
        (fitInHigherSuit || fitInPartnersRepeat) && !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        raiseOurHighestSuitBid(ctx.lastCall.strain);
        return true;
    }
    // B10. A passed hand, 4-3-3-3 with three of partner's repeated major and under 12
    // (Acol): pass.
    if (ctx.open() && noSuitNamed && hcp < 12 && partnerRepeatedMajor(ctx) &&
        ctx.lastCallLength == 3 && cardOf(ctx.lastCall.strain, 1) >= kJack &&
        notFour333() == 0 && ourConvention("myACOLF") && isPassedHand()) {
        ctx.askForPass();
        return true;
    }
    // B11. A passed hand, under 12 and little support for partner's repeated major below the
    // three level: pass.
    if (ctx.open() && g.auctionCharB != kUnset && ourMarkIsPartner() && isPassedHand() &&
        noSuitNamed && hcp < 12 && partnerRepeatedMajor(ctx) && ctx.lastCallLength < 4 &&
        ctx.lastCall.level < '3') {
        ctx.askForPass();
        return true;
    }
    // B12. Support for partner's repeated major (Advanced): raise it, to game after our
    // two-over-one with an opening hand.
    if (ctx.open() && noSuitNamed && g.levelAdvanced && partnerRepeatedMajor(ctx) &&
        supportForLastCall(ctx)) {
        const char suit = ctx.lastCall.strain;
        raiseOurHighestSuitBid(suit);
        if (ctx.twoOverOne && g.callLevel == '2' && (hcp >= 13 || combined >= 13)) {
            setOurJumpBid();
            ctx.chooseFirm('4', suit);
        } else {
            ctx.chooseFirm('1', suit);
        }
        return false;
    }
    // B13. A balanced 12 to 15 with a doubleton of partner's repeated suit and both other
    // suits stopped: 3NT.
    if (ctx.open() && hcp >= 12 && hcp <= 15 && g.callLevel <= '3' && isBalanced() &&
        ctx.lastCall.strain == ctx.lastBid.strain && ctx.lastCallLength == 2 &&
        bothOtherSuitsStopped()) {
        if (g.callLevel == '2') setOurJumpBid();
        ctx.choose('3', kNotrumpLetter);
        return false;
    }
    // B14. A fit for partner's repeated major with 16 combined: raise it, to game at the two
    // level with a top honour, unless Acol has an unbid five-card suit to show first.
    if (ctx.open() && ctx.lastCallLength >= 2 && ctx.lastCallLength <= 6 && combined >= 16 &&
        ctx.lastCall.strain == ctx.lastBid.strain && isMajorLetter(ctx.lastCall.strain)) {
        const char suit = ctx.lastCall.strain;
        const bool showSuitFirst = g.callLevel == '2' && chooseUnbidSuit() != kNoStrain &&
                                   ourConvention("myACOLF");
        if (!showSuitFirst) {
            raiseOurHighestSuitBid(suit);
            if (g.callLevel == '2' && cardOf(suit, 1) >= kQueen) {
                setOurJumpBid();
                ctx.choose('4', suit);
            } else {
                ctx.choose('1', suit);
            }
            return false;
        }
    }
    // B15. Five or more of partner's new suit with 14 combined: raise it, to game after our
    // one-level start and a two-level call D.
    if (ctx.open() && ctx.lastCallLength >= 5 && ctx.longLength <= 6 && combined >= 14 &&
        noSuitNamed && ctx.lastBid.strain != ctx.lastCall.strain && g.callLevel <= '3') {
        const char suit = ctx.lastCall.strain;
        if (ctx.callA.level == '1' && ctx.callD.level == '2') {
            setOurJumpBid();
            if (isMinorLetter(ctx.lastBid.strain) && hcp >= 11 && theirSideBidFlag()) {
                setOurSideFlagB();
            }
            g.newBidLevel = '4';
        }
        raiseOurHighestSuitBid(suit);
        ctx.chooseFirm(suit);
        return false;
    }
    // B16. Partner's four-level minor in competition, 13 to 15 combined, support and their
    // suit stopped: the minor.
    if (ctx.open() && g.auctionCharC == '0' && ctx.sevenSuit == '0' && noSuitNamed &&
        combined >= 13 && combined <= 15 && ctx.lastCallLength >= 3 &&
        ctx.lastCall.level == '4' && ctx.lastCall.strain == ctx.lastBid.strain &&
        isMinorLetter(ctx.lastCall.strain) && checkTheirTransferOrBrozel(true) &&
        theirHighestSuitBid() != kNoStrain && lengthOf(ctx.theirBid.strain) <= 2 &&
        currentBidByPartner() && theirSeatMark() != kUnset) {
        raiseOurHighestSuitBid(ctx.lastCall.strain);
        ctx.choose(ctx.lastCall.strain);
        return false;
    }
    // B17. Partner's four-level rebid of our suit in competition, 13 to 15 combined: pass.
    if (ctx.open() && ctx.sevenSuit == '0' && noSuitNamed && combined >= 13 && combined <= 15 &&
        ctx.lastCallLength >= 3 && ctx.lastCall.level == '4' &&
        ctx.lastCall.strain == ctx.lastBid.strain && theirHighestSuitBid() != kNoStrain &&
        currentBidByPartner()) {
        ctx.askForPass();
        return true;
    }
    return false;
}
