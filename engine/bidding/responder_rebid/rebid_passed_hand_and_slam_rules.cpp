// The fourth call's rebid rules, group 2 (R45 to R68): the pass when both partners have
// passed, slam moves (ace asks, a direct small slam, cue bids) once our side has shown strength
// by a jump or a two-over-one, the fourth suit with a long minor and the strong-hand rules.
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_strong_hand_rules.h"
#include "engine/bidding/responder_rebid/rebid_rule_terms.h"
#include "engine/bidding/responder_rebid/rebid_rules_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// A singleton that is not a bare king, queen or jack, unless the hand holds 18 HCP.
bool usefulSingleton() {
    return hasSingleton() && (!singletonHonourNotAce() || sharedGlobal().bidderHcp >= 18);
}
bool aceHeads(char suit) {
    return cardOf(suit, 1) == kAce;
}
bool minorIsLongest(const RebidRulesContext& ctx) {
    return ctx.longSuit == kClubs || ctx.longSuit == kDiamonds;
}
bool acesOrOneWithTrumpKing(std::int32_t aces) {
    return aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit());
}

// R45 to R53: both passed, the slam moves after our jump, and the ace asks with shortness, a
// singleton or a long minor.
void passedHandAndJumpRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();

    // R45. Both partners are passed hands: pass.
    if (ctx.open() && isPassedHand() && partnerIsPassedHand()) {
        ctx.askForPass();
        return;
    }
    // R46. Our jump in a major, no two-over-one, 16 combined below the three level (Advanced):
    // ask for aces.
    if (ctx.open() && g.levelAdvanced && !ctx.twoOverOne && ourSideMadeJumpBid() &&
        isMajorLetter(ctx.ourHigh) && g.combinedPoints >= 16 && ctx.lastBid.level < '3' &&
        ctx.lastCall.strain != kNotrumpLetter && !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // R47. Our jump in a major in a quiet auction with 19 combined or six losers (Advanced):
    // six of the major.
    if (ctx.open() && g.levelAdvanced && ourSideMadeJumpBid() && isMajorLetter(ctx.ourHigh) &&
        ctx.noLastBidOfTheirs() && !theirSideBidFlag() &&
        (g.combinedPoints >= 19 || ctx.losers == 6)) {
        ctx.choose('6', ctx.ourHigh);
        return;
    }
    // R48. No jump, our major in a quiet auction and slam values (Advanced): a three-level
    // probe in the suit the top-honour probe noted.
    if (ctx.open() && g.levelAdvanced && !ourSideMadeJumpBid() && isMajorLetter(ctx.ourHigh) &&
        ctx.noLastBidOfTheirs() && !theirSideBidFlag() &&
        (g.combinedPoints >= 19 || (g.bidderPoints >= 16 && g.bidderPoints <= 18) ||
         ctx.losers == 6) &&
        probeTopHonourSuits() && g.auctionFlagI) {
        ctx.choose('3', strainChar(g.playMemoSuitB));
        return;
    }
    // R49. Our major agreed in a quiet auction, 18 combined, the aces and a singleton (or a
    // void with Gerber): ask for aces, unless a weak hand holds an honour doubleton outside.
    if (ctx.open() && ctx.lastBid.strain != ctx.ourHigh && !g.levelBasic &&
        isMajorLetter(ctx.ourHigh) && ctx.quietAuction() && g.combinedPoints >= 18 &&
        ctx.losers <= 10 && acesOrOneWithTrumpKing(aces) &&
        (hasSingleton() || (hasVoid() && ourConvention("myGerberF"))) &&
        !(g.bidderHcp < 17 && hasUnsafeDoubletonInUnbidSuit())) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // R50. A strong partnership with a side suit not controlled: pass at game; otherwise a
    // cue bid with a void, or five of our minor (four of our major).
    if (ctx.open() && !g.levelBasic && ctx.quietAuction() && g.bidderHcp <= 15 &&
        g.callLevel < '5' && ctx.ourHigh != kNoStrain && g.combinedPoints >= 19 &&
        firstUncontrolledSideSuit() != kNoStrain) {
        if (isGameContract()) {
            ctx.askForPass();
            return;
        }
        if (hasVoid() && chooseCueBid() != '0') {
            ctx.choose(chooseCueBid());
            setSideCueBidMade();
            return;
        }
        ctx.choose(isMinorLetter(ctx.ourHigh) ? '5' : '4', ctx.ourHigh);
        return;
    }
    // R51. At the two level with 19 combined and a singleton (Advanced): a good unbid suit
    // above ours.
    const char unbidSuit = unbidSuitFiveOrGoodFour();
    if (ctx.open() && g.levelAdvanced && ctx.quietAuction() && g.callLevel == '2' &&
        ctx.ourHigh != kNoStrain && g.combinedPoints >= 19 && usefulSingleton() &&
        isSuitLetter(unbidSuit) && ctx.ourHigh < unbidSuit && cardOf(unbidSuit, 4) >= kNine) {
        ctx.choose(unbidSuit);
        return;
    }
    // R52. 19 combined and a singleton below the five level: ask for aces, agreeing our last
    // bid's suit first when partner's suit is no longer.
    if (ctx.open() && !g.levelBasic && ctx.quietAuction() && g.callLevel < '5' &&
        ctx.ourHigh != kNoStrain && g.combinedPoints >= 19 && usefulSingleton() &&
        !slamAskUnsafe()) {
        const bool partnersNoLonger = ctx.lastCallLength <= ctx.lastBidLength;
        if (partnersNoLonger && (ctx.lastBid.strain > kClubLetter ||
                                 (ctx.lastBidLength >= 5 && ctx.lastBid.strain == kClubLetter))) {
            raiseOurHighestSuitBid(ctx.lastBid.strain);
        }
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // R53. Partner's repeat of our suit, a long minor and 19 points, uncontested: ask for
    // aces with the suit agreed.
    if (ctx.open() && ctx.theirBid.strain == kUnset && ctx.lastCall.strain == ctx.lastBid.strain &&
        ctx.longLength < 6 && ctx.lastCallLength >= 2 && g.bidderPoints >= 19 &&
        minorIsLongest(ctx) && !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        raiseOurHighestSuitBid(ctx.lastCall.strain);
        return;
    }
}

// R54 to R61: over a weak jump overcall, the major ace over a one-level minor, the ace asks
// with a long second suit or a fit, the fourth suit with a long minor and the strong hand.
void strengthShowingRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();

    // R54. Their weak jump overcall, partner's repeat of our suit and 16 points: the suit
    // again, or with 19 combined and their suit stopped a forcing cue bid in theirs.
    if (ctx.open() && isSetLetter(g.weakJumpOvercallLetter()) && theirSeatMark() != kUnset &&
        ctx.longLength < 7 && ctx.lastCallLength >= 2 &&
        ctx.lastCall.strain == ctx.lastBid.strain && !ctx.twoOverOne && g.bidderPoints >= 16 &&
        ctx.lastBid.level < '3' && ctx.lastCall.strain != kNotrumpLetter) {
        if (g.combinedPoints < 19 || !checkTheirTransferOrBrozel(true)) {
            raiseOurHighestSuitBid(ctx.lastCall.strain);
            ctx.choose(ctx.lastCall.strain);
            return;
        }
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        ctx.choose(ctx.theirStrain);
        return;
    }
    // R55. Partner raised our one-level minor, a long minor and the ace of a major: show the
    // major ace.
    if (ctx.open() && ctx.ourHigh == kNoStrain && ctx.callA.strain < kHeartLetter &&
        ctx.lastBid.bidder != g.actingLetter && ctx.lastBid.level == '1' &&
        ctx.lastBid.strain <= 'g' && g.callLevel == '2' && !ctx.twoOverOne &&
        g.bidderHcp >= 13 && ctx.lastBid.strain == ctx.lastCall.strain &&
        isMinorLetter(ctx.lastCall.strain) && (ctx.longLength == 6 || ctx.longLength == 7) &&
        minorIsLongest(ctx) && (aceHeads(kSpadeLetter) || aceHeads(kHeartLetter))) {
        const char major = aceHeads(kHeartLetter) ? kHeartLetter : kSpadeLetter;
        if (major == ctx.theirBid.strain) raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        ctx.choose(major);
        return;
    }
    // R56 and R57. Partner's two-level bid below our call A after our one-level bid, 19
    // combined and a singleton: with a long second suit (R56: three aces, or two with the
    // king of partner's suit) or a fit for our suit (R57: two aces), ask for aces with
    // partner's suit agreed.
    const bool sharedAskTerms =
        ctx.open() && ctx.ourHigh == kNoStrain && ctx.lastBid.bidder != g.actingLetter &&
        g.callLevel == '2' && ctx.lastCall.strain < ctx.callA.strain && currentBidByPartner() &&
        !ctx.twoOverOne && g.combinedPoints >= 19 && ctx.lastBid.level == '1' && hasSingleton() &&
        !singletonHonourNotAce() && !slamAskUnsafe();
    const bool kingInPartnersSuit = currentSuitRank(1) == kKing || currentSuitRank(2) == kKing;
    const bool longSecondSuit =
        ctx.lastCall.strain != ctx.lastBid.strain && ctx.lastBidLength + 1 < ctx.lastCallLength &&
        (ctx.lastBidLength >= 6 || ctx.lastBid.strain != kClubLetter) &&
        ctx.lastCallLength >= 4 && (aces >= 3 || (aces == 2 && kingInPartnersSuit));
    const bool fitForOurSuit =
        ctx.lastCall.strain == ctx.lastBid.strain && ctx.lastCallLength >= 5 && aces >= 2;
    if (sharedAskTerms && (longSecondSuit || fitForOurSuit)) {
        raiseOurHighestSuitBid(ctx.lastCall.strain);
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // R58 and R59. Partner's two-level call A suit repeated after our one-level bid, six of it
    // and a singleton ace in their suit (R58, 20 combined, contested), or five of it in a quiet
    // auction with the aces (R59): ask for aces.
    const bool sharedRepeatTerms =
        ctx.open() && ctx.ourHigh != kNoStrain && ctx.lastBid.bidder != g.actingLetter &&
        ctx.lastCall.strain == ctx.callA.strain && ctx.lastCall.strain != ctx.lastBid.strain &&
        g.callLevel == '2' && currentBidByPartner() && g.combinedPoints >= 20 &&
        ctx.lastBid.level == '1' && ctx.longLetter == ctx.ourHigh && !slamAskUnsafe();
    const bool singletonAceInTheirSuit =
        ctx.theyHaveBid() && ctx.lastCallLength >= 6 && suitWithLength(1) == ctx.theirStrain &&
        aceHeads(ctx.theirStrain) && acesOrOneWithTrumpKing(aces);
    const bool quietWithAces =
        ctx.quietAuction() && ctx.lastCallLength >= 5 &&
        (aces >= 3 || (ctx.ourHigh > kClubLetter && acesOrOneWithTrumpKing(aces)));
    if (sharedRepeatTerms && (singletonAceInTheirSuit || quietWithAces)) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // R60. Partner's new minor, four of it, a long suit worth ten tricks and 15 HCP,
    // uncontested: the fourth suit, forcing.
    if (ctx.open() && ctx.lastBidLength < 4 && ctx.lastBid.strain != ctx.lastCall.strain &&
        g.bidderHcp >= 15 && ctx.lastCallLength >= 4 && isMinorLetter(ctx.lastCall.strain) &&
        currentBidByPartner() && ctx.quietAuction() && ctx.longLength >= 6 &&
        playingTricksLongSuit() + ctx.longLength >= 10 &&
        unbidFourthSuit(ctx.jumpShift != 0) != kNoStrain) {
        const char fourthSuit = unbidFourthSuit(false);
        if (isSuitLetter(fourthSuit)) {
            setOurSideFlagB();
            g.auctionCharD = g.actingLetter;
            raiseAlert(g.alert4thSuitF, kAlertFourthSuitForcing);
            ctx.choose(fourthSuit);
            return;
        }
    }
    // R61. A strong hand of 16 points below the three level, no two-over-one: the strong-hand
    // rules decide.
    if (ctx.open() && ctx.lastBid.bidder != g.actingLetter && !ctx.twoOverOne &&
        (g.callLevel < '3' || (g.callLevel == '3' && !currentBidByPartner())) &&
        g.bidderPoints >= 16 && ctx.lastBid.level < '3' &&
        ctx.lastCall.strain != kNotrumpLetter) {
        fourthCallStrongHandRules(ctx.decided, ctx.strain);
        if (ctx.decided) return;
    }
}

// R62 to R66: after a two-over-one, the cue bid and the slams after a jump, the control bid,
// the raise of our agreed suit and 3NT over a diamond sequence.
void twoOverOneRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!ctx.twoOverOne) return;
    const std::int32_t aces = aceCount();

    // R62. A jump in our minor with six of partner's suit: cue-bid a control, or our minor.
    if (ctx.open() && ctx.lastCallLength >= 6 && ctx.lastBid.strain != ctx.callD.strain &&
        ourSideMadeJumpBid() && isMinorLetter(ctx.ourHigh) &&
        ctx.callD.strain != kNotrumpLetter && g.combinedPoints >= 11) {
        const char cue = chooseCueBid();
        if (cue != '0') {
            setSideCueBidMade();
            ctx.choose('1', cue);
        } else {
            ctx.choose('1', ctx.ourHigh);
        }
        return;
    }
    // R63. A jump, no suit agreed, 16 combined and support for partner's last strain: six of
    // it. Partner's pass names no strain, and the rule does not fire after it.
    if (ctx.open() && ourSideMadeJumpBid() && ctx.ourHigh == kNoStrain &&
        ctx.callD.strain != kNotrumpLetter && g.combinedPoints >= 16 &&
        isStrainChar(ctx.lastCall.strain) &&
        ((ctx.lastCallIndex < 3 && ctx.lastBidLength >= 3) ||
         ((ctx.lastCallIndex == 3 || ctx.lastCallIndex == 4) && ctx.lastBidLength >= 4))) {
        raiseOurHighestSuitBid(ctx.lastCall.strain);
        ctx.choose('6', ctx.lastCall.strain);
        return;
    }
    // R64. A jump, no suit agreed, four of our suit and an ace (Advanced): a control bid. With
    // no control to show there is no bid to make, and the rule does not fire.
    if (ctx.open() && g.levelAdvanced && ourSideMadeJumpBid() &&
        ctx.callD.strain != kNotrumpLetter && ctx.ourHigh == kNoStrain &&
        ctx.lastBidLength >= 4 && aces >= 1 &&
        (g.combinedPoints >= 16 || (g.combinedPoints >= 14 && ctx.lastCallIndex < 3))) {
        const char a = ctx.callA.strain;
        const bool twoTopAces =
            (a == kDiamondLetter && aceHeads(kDiamondLetter) && aceHeads(kHeartLetter)) ||
            (a == kClubLetter && aceHeads(kClubLetter) && aceHeads(kDiamondLetter));
        char control = '0';
        if (twoTopAces) {
            clearSuitControlFlag(a);
            control = chooseBidSuit(0, true);
        } else {
            control = chooseCueBid();
        }
        if (isSuitLetter(control)) {
            setSideCueBidMade();
            raiseOurHighestSuitBid(ctx.lastCall.strain);
            ctx.choose(control);
            return;
        }
    }
    // R65. Partner's repeat of our suit with four of it: seven with 23 combined, six with 20,
    // game in a major with 13 or in a minor with 16, else the cheapest level.
    if (ctx.open() && ctx.ourHigh == kNoStrain && ctx.lastBid.strain == ctx.lastCall.strain &&
        ctx.lastCallLength >= 4) {
        const char suit = ctx.lastBid.strain;
        char level = '1';
        if (g.combinedPoints >= 23) {
            level = '7';
        } else if (g.combinedPoints >= 20) {
            level = '6';
        } else if (isMajorLetter(suit) && g.combinedPoints >= 13) {
            level = '4';
        } else if (isMinorLetter(suit) && g.combinedPoints >= 16) {
            level = '5';
        }
        raiseOurHighestSuitBid(suit);
        ctx.choose(level, suit);
        return;
    }
    // R66. Our diamonds as call D and last bid, a balanced 13 with their suit stopped: 3NT.
    if (ctx.open() && g.callLevel < '4' && ctx.lastBid.strain == kDiamondLetter &&
        ctx.callD.strain == kDiamondLetter && g.bidderPoints >= 13 && ctx.lastCallLength < 4 &&
        (!ctx.theyHaveBid() || checkTheirTransferOrBrozel(true)) && isBalanced()) {
        if (g.callLevel < '3' && g.callStrain != kNotrumpLetter) setJumpShift(kNotrumpLetter);
        ctx.choose('3', kNotrumpLetter);
        return;
    }
}

// R67 and R68: the ace ask after partner's notrump with a long minor, and the other long suit
// after our jump in a minor.
void longMinorRules(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();

    // R67. Partner's notrump, uncontested, 19 points and a long minor: ask for aces.
    if (ctx.open() && ctx.lastCall.strain == kNotrumpLetter && ctx.noLastBidOfTheirs() &&
        g.bidderPoints >= 19 && minorIsLongest(ctx) && !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    // R68. Our jump in a minor, no suit agreed, 12 points and a second five-card suit: bid it.
    const char otherFive = firstOtherFiveCardSuit();
    const bool twoSuiter = equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0';
    if (ctx.open() && ctx.ourHigh == kNoStrain && ourSideMadeJumpBid() &&
        isMinorLetter(ctx.lastBid.strain) && g.bidderPoints >= 12 &&
        (twoSuiter || ctx.longLength >= 6) && isSuitLetter(otherFive) &&
        otherFive != ctx.theirStrain) {
        ctx.choose('1', otherFive);
        return;
    }
}

}  // namespace

void rebidRulesSecondGroup(RebidRulesContext& ctx) {
    passedHandAndJumpRules(ctx);
    strengthShowingRules(ctx);
    twoOverOneRules(ctx);
    longMinorRules(ctx);
}
