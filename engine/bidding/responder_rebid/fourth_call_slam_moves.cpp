// The fourth call's slam moves with a fit: a jump to slam in our agreed major, the ace ask, a
// cue bid, a splinter or a jump raise; a pass of partner's four-level call with a weak hand;
// a slam try over it; and the small slam with controls. Also the long suit bid where the
// partnership plays no support double, made at once after the takeout-mark hand-off.
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responder_rebid/fourth_call_early_groups.h"
#include "engine/bidding/responder_rebid/fourth_call_endings.h"
#include "engine/bidding/responder_rebid/fourth_call_group_terms.h"
#include "engine/bidding/responder_rebid/natural_rebid.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"

namespace {

// Ending U: with no suit of ours named yet, partner's last strain becomes our highest suit;
// then the bid is made.
FourthCallRoute bidNamingPartnersSuit(FourthCallContext& ctx, char strain) {
    if (ctx.ourTopSuit == kNoStrain) raiseOurHighestSuitBid(ctx.ourCall.strain);
    return bidNow(ctx, strain);
}

// The top card of the suit of our last call (curSuit) is the king or the ace.
bool currentSuitHeadedByKing() {
    const Suit suit = sharedGlobal().curSuit;
    return suit >= kSpades && suit <= kDiamonds && workRank(suit, 1) >= kKing;
}

// The top card of the suit of our last call is the queen or higher.
bool currentSuitHeadedByQueen() {
    const Suit suit = sharedGlobal().curSuit;
    return suit >= kSpades && suit <= kDiamonds && workRank(suit, 1) >= kQueen;
}

// The level of a splinter in `strain`: a double jump over the current call, one more when the
// suit ranks below it.
char splinterLevel(char strain) {
    const AGlobal& g = sharedGlobal();
    return static_cast<char>(g.callLevel + (strain < g.callStrain ? 3 : 2));
}

// The splinter is noted for the later rules: the third letter is the splinter bidder, the
// fourth the splinter suit.
void noteSplinter(char strain) {
    AGlobal& g = sharedGlobal();
    g.auctionLetters[3] = g.actingLetter;
    g.auctionLetters[4] = strain;
    if (g.alertSplintB) g.callAlertFlags[kAlertSplinterBid] = 1;
}

// P2 c: enough aces for the ace ask (none over a Gerber-range call), with a singleton and no
// dangerous holding.
bool acesForTheAsk(const FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (slamAskUnsafe() || !hasSingleton()) return false;
    if (g.callLevel >= '4' && ourConvention("myGerberF")) return false;
    const std::int32_t aces = aceCount();
    if (aces >= 3) return true;
    return ctx.ourTopSuit >= kDiamondLetter &&
           (aces == 2 || (aces == 1 && holdsKingInOurHighestSuit()));
}

// P2: a fit in partner's suit with a good hand. NextGroup when none of its moves is made.
FourthCallRoute fitWithGoodHand(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();

    // a. The opponents have reached the five level over us: double them.
    if (g.callBidder != partner && (ctx.theirBid.level > '4' || ctx.theirCallA.level >= '5')) {
        return doubleNow(ctx);
    }

    // b. Partner's game after our three-level bid stands.
    if (ctx.ourBid.level == '3' && ctx.ourCallA.strain != kNotrumpLetter &&
        ctx.ourCallA.strain != ctx.ourBid.strain && isMajorLetter(ctx.ourTopSuit) &&
        isGameContract()) {
        ctx.wantPass();
        return bidNamingPartnersSuit(ctx, ctx.strain);
    }

    // c. Ask for aces, first making our long minor the agreed suit when it is worth it.
    if (acesForTheAsk(ctx)) {
        if (isMinorLetter(ctx.ourBid.strain) && ctx.ourCallLength <= 4 &&
            ctx.ourCall.strain != ctx.ourBid.strain && ctx.ourBidLength >= 5 &&
            workRank(strainIndex(ctx.ourBid.strain), 3) >= kJack) {
            raiseOurHighestSuitBid(kNoStrain);
            raiseOurHighestSuitBid(ctx.ourBid.strain);
        }
        askForAcesFourNotrump(ctx.callChosen, ctx.strain);
        if (ctx.callChosen) return bidNamingPartnersSuit(ctx, ctx.strain);
        return FourthCallRoute::NextGroup;
    }

    // d. Partner's two-over-one suit raised below game.
    if (ctx.ourCall.strain == ctx.ourBid.strain && ctx.ourCallLength >= 3 &&
        ctx.ourTopSuit == kNoStrain && ctx.twoOverOne && !isGameContract()) {
        ctx.choose(ctx.ourCall.strain);
        raiseOurHighestSuitBid(ctx.ourCall.strain);
        return bidNamingPartnersSuit(ctx, ctx.strain);
    }

    // e. A cue bid with a void, or over a five-level call.
    if ((hasVoid() && (ctx.ourCall.level == '3' || ctx.ourTopSuit != kNoStrain)) ||
        g.callLevel == '5') {
        g.newBidLevel = '1';
        ctx.strain = chooseCueBid();
        if (ctx.strain == '0') {
            if (ctx.ourTopSuit == kNoStrain) {
                ctx.strain = ctx.ourCall.strain;
                raiseOurHighestSuitBid(ctx.strain);
            } else {
                ctx.strain = ctx.ourTopSuit;
            }
        }
        if (ctx.strain != ctx.ourCallA.strain &&
            !(ctx.ourTopSuit == kNoStrain && ctx.strain == ctx.ourCall.strain)) {
            setSideCueBidMade();
            g.bidDecidedFlag = 1;
            ctx.callChosen = 1;
            return bidNamingPartnersSuit(ctx, ctx.strain);
        }
        g.callAlertFlags[kAlertCueBidding] = 0;
        return FourthCallRoute::NextGroup;
    }

    // f. Over partner's one-level call with no suit agreed: a splinter, or a jump raise.
    if (g.callLevel == '1' && ctx.ourTopSuit == kNoStrain) {
        const bool raisesPartnersMajor = ctx.theirBid.bidder == kUnset && ctx.longLength <= 7 &&
                                         isMajorLetter(ctx.ourCall.strain) &&
                                         ctx.ourCallLength >= 4;
        if (g.combinedPoints >= 19 && raisesPartnersMajor && ourConvention("mySplinterF") &&
            isShortHand()) {
            const char voidSuit = suitWithLength(0);
            const char shortSuit = voidSuit != kNoStrain ? voidSuit : suitWithLength(1);
            noteSplinter(shortSuit);
            g.newBidLevel = splinterLevel(shortSuit);
            ctx.callChosen = 1;
            return bidNamingPartnersSuit(ctx, shortSuit);
        }
        if (g.combinedPoints >= 10 && raisesPartnersMajor && isMinorLetter(ctx.longLetter) &&
            currentSuitHeadedByQueen()) {
            char strain = ctx.ourCall.strain;
            // The North-South splinter switch is read whichever side acts.
            if (g.nsSplinter && g.combinedPoints >= 17 && isMinorLetter(ctx.ourBid.strain) &&
                isShortHand() && firstShortSuitIs(ctx.ourBid.strain)) {
                strain = ctx.ourBid.strain;
                noteSplinter(strain);
                g.newBidLevel = splinterLevel(strain);
            } else {
                g.newBidLevel = '3';
                setOurJumpBid();
                setOurSideFlagB();
            }
            ctx.callChosen = 1;
            raiseOurHighestSuitBid(strain);
            return bidNamingPartnersSuit(ctx, strain);
        }
    }
    return FourthCallRoute::NextGroup;
}

// P4: a slam try over partner's four-level call: the ace ask, or a cue bid when the ask is
// unsafe and the hand has the controls for it.
FourthCallRoute slamTryOverFourLevel(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (slamAskUnsafe()) {
        const bool controls = hasVoid() || g.callLevel == '5' ||
                              (g.combinedPoints >= 20 && ctx.ourTopSuit == kClubLetter &&
                               g.callLevel <= '4' && aceCount() >= 2);
        if (!controls) return FourthCallRoute::NextGroup;
        g.newBidLevel = '1';
        char strain = chooseCueBid();
        if (strain == '0') {
            strain = ctx.ourTopSuit;
        } else {
            setSideCueBidMade();
        }
        ctx.callChosen = 1;
        return bidNow(ctx, strain);
    }
    askForAcesFourNotrump(ctx.callChosen, ctx.strain);
    if (ctx.callChosen) return bidNow(ctx, ctx.strain);
    return FourthCallRoute::NextGroup;
}

}  // namespace

FourthCallRoute slamCueBidAndSplinterGroup(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.callChosen) return FourthCallRoute::NextGroup;
    const char partner = partnerLetter();
    const bool noJumpShift = !madeJumpShift() && !partnerMadeJumpShift();
    const std::int32_t fullLosers = ctx.losers / 2;

    // P1. Slam in our agreed major with a control in partner's suit and shortness, where a
    // support double is not played.
    if (g.combinedPoints >= 16 && !ourConvention("mySupportDbF") && !ctx.cueBidMade &&
        ctx.ourTopSuit != kNoStrain && ctx.ourBid.bidder == partner && currentSuitHeadedByKing() &&
        g.callBidder != partner && isMajorLetter(ctx.ourTopSuit) &&
        (g.callLevel == '4' || (g.callLevel == '5' && g.callStrain < ctx.ourTopSuit)) &&
        (hasVoid() || usefulSingleton())) {
        return bidNow(ctx, ctx.ourTopSuit);
    }

    // P2. A fit in partner's suit with a good hand.
    const bool quietOrHigh = ctx.theirBid.level == kUnset || ctx.theirBid.level == '5' ||
                             ctx.theirCallA.level >= '5';
    const bool lowFit = ctx.ourCall.level <= '2' &&
                        (isMajorLetter(ctx.ourCall.strain) ||
                         ctx.ourCall.strain == kNotrumpLetter) &&
                        fullLosers <= 5 && ctx.ourCallLength >= 4;
    const bool fitInOurMajor = ctx.ourBid.strain != ctx.ourTopSuit &&
                               ctx.longLetter == ctx.ourTopSuit &&
                               isMajorLetter(ctx.ourTopSuit) && ctx.ourCall.level == '4' &&
                               fullLosers <= 7;
    if (ctx.longLength >= 5 && !ctx.cueBidMade && ctx.ourBid.bidder == partner &&
        currentSuitHeadedByKing() && quietOrHigh && (lowFit || fitInOurMajor)) {
        const FourthCallRoute route = fitWithGoodHand(ctx);
        if (route != FourthCallRoute::NextGroup || ctx.callChosen) return route;
    }

    const bool partnersFourLevelCall = g.auctionLetters[3] != partner && !ctx.cueBidMade &&
                                       noJumpShift && ctx.theirStrain == kUnset &&
                                       ctx.ourCall.level == '4' &&
                                       ctx.ourCall.strain != ctx.ourBid.strain;

    // P3. Partner's four-level call stands with a weak hand. A new suit below our agreed
    // suit is a slam try, forcing: the weak hand signs off in our suit at the cheapest level.
    if (g.bidderPoints <= 5 && partnersFourLevelCall) {
        if (isSuitLetter(ctx.ourTopSuit) && isSuitLetter(ctx.ourCall.strain) &&
            ctx.ourCall.strain < ctx.ourTopSuit) {
            return bidNow(ctx, '1', ctx.ourTopSuit);
        }
        ctx.wantPass();
        return FourthCallRoute::NextGroup;
    }

    // P4. A slam try over partner's four-level call with a suit agreed and the aces for it.
    const std::int32_t aces = aceCount();
    if (ctx.ourTopSuit != kNoStrain && g.auctionLetterPair[1] == kNoStrain &&
        g.auctionLetterPair[2] == kNoStrain && partnersFourLevelCall &&
        ctx.ourBid.level <= '2' && g.bidderPoints >= 13 &&
        (aces >= 2 ||
         (aces == 1 && ctx.ourTopSuit != kClubLetter && holdsKingInOurHighestSuit())) &&
        !(ctx.theirBid.strain == kNotrumpLetter && ctx.ourBid.bidder == 'D')) {
        const FourthCallRoute route = slamTryOverFourLevel(ctx);
        if (route != FourthCallRoute::NextGroup) return route;
    }

    // P5. The natural rebid over partner's four-level call, made at once when it is a bid; a
    // pass it chooses stands for the rules after this group.
    if (ctx.ourTopSuit == kNoStrain && partnersFourLevelCall &&
        !(ourConvention("myACOLF") && ourStrongOpeningMark())) {
        chooseNaturalRebid(ctx.callChosen, ctx.strain);
        if (ctx.callChosen && !g.keepContractMark) return bidNow(ctx, ctx.strain);
        if (ctx.callChosen) return FourthCallRoute::NextGroup;
    }

    // P6. Small slam in partner's major (or notrump) with our minor raised to five, a control
    // in their suit, the ace of partner's suit and the king of the one unbid suit.
    const Suit unbid = onlyUnbidSuitIndex();
    if (isMinorLetter(ctx.ourTopSuit) && ctx.theirBid.level == '4' &&
        ctx.ourCall.strain == ctx.ourTopSuit && ctx.ourCall.level == '5' &&
        (isMajorLetter(ctx.ourBid.strain) || ctx.ourBid.strain == kNotrumpLetter) &&
        g.combinedPoints >= 20 && ctx.ourBidLength >= 3 &&
        (suitWithLength(0) == ctx.theirStrain ||
         (suitWithLength(1) == ctx.theirStrain && !singletonHonourNotAce())) &&
        workRank(strainIndex(ctx.ourBid.strain), 1) == kAce && unbid != 0 &&
        workRank(unbid, 2) == kKing) {
        raiseOurHighestSuitBid(ctx.ourBid.strain);
        return bidNow(ctx, '6', ctx.ourBid.strain);
    }
    return FourthCallRoute::NextGroup;
}

FourthCallRoute supportDoubleGameRule(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.callChosen) return FourthCallRoute::NextGroup;
    // P7. Our own five-card suit where a support double of partner's major is not played.
    if (ctx.ourTopSuit == kNoStrain && ctx.ourCall.strain != kNotrumpLetter &&
        !partnerMadeJumpShift() && ourSeatMark() == kUnset &&
        isMinorLetter(ctx.ourBid.strain) && ctx.ourBid.level == '1' &&
        g.combinedPoints >= 12 && g.callLevel <= '3' && isMajorLetter(ctx.ourCallA.strain) &&
        ctx.longLength >= 5 &&
        (ctx.ourCall.strain == ctx.theirBid.strain ||
         ctx.ourCall.strain == ctx.theirCallA.strain) &&
        !ourConvention("mySupportDbF")) {
        bidNowMarked(ctx, ctx.longLetter);
        return FourthCallRoute::Bookkeeping;
    }
    return FourthCallRoute::NextGroup;
}
