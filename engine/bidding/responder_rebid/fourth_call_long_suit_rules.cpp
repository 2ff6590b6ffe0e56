// The fourth call's rules for a long suit of our own in a quiet auction, before the rebid
// rules: a new suit or our major after partner's 3NT, a cue bid or slam with a long suit and
// shortness, the fourth suit with a slam hand, and a jump in a very long suit.
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responder_rebid/fourth_call_early_groups.h"
#include "engine/bidding/responder_rebid/fourth_call_endings.h"
#include "engine/bidding/responder_rebid/fourth_call_group_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

// Their last bid names a suit, or they have not bid.
bool theirSuitNotNotrump(const FourthCallContext& ctx) {
    return ctx.theirStrain == kUnset || theirLastBidStrainIndex() >= 1;
}

// L2's entry: a seven-card suit, and at most a singleton in their suit (or no suit of theirs),
// or a doubleton there headed by the king or ace.
bool longSuitWithTheirSuitCovered(const FourthCallContext& ctx) {
    if (!theirSuitNotNotrump(ctx) || ctx.longLength < 7) return false;
    const Suit theirSuit = theirLastBidStrainIndex();
    if (ctx.theirStrain == kUnset || theirSuit < kSpades || theirSuit > kDiamonds) return true;
    const std::int32_t held = sharedGlobal().workSuitLengths[theirSuit];
    return held <= 1 || (held == 2 && workRank(theirSuit, 1) >= kKing);
}

}  // namespace

FourthCallRoute quietAuctionLongSuitGroup(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    ctx.opponentsBid = ctx.theirStrain != kUnset ? 1 : 0;
    if (ctx.callChosen) return FourthCallRoute::NextGroup;
    const char partner = partnerLetter();
    const bool partnerBidThreeNotrump =
        ctx.ourCall.level == '3' && ctx.ourCall.strain == kNotrumpLetter;
    const std::int32_t longTricks = ctx.longLength + playingTricksLongSuit();

    // L1. A new suit on the way to slam after partner's 3NT, with a good long major and
    // shortness, in the weak-notrump style. The bid falls back on our agreed suit, and with none
    // agreed it names no strain: there is no suit to bid, and the later rules decide.
    if (ctx.theirStrain == kUnset && ctx.longLength >= 6 && isMajorLetter(ctx.longLetter) &&
        partnerBidThreeNotrump && longSuitCard(ctx, 1) >= kQueen && g.bidderHcp >= 10 &&
        isShortHand() && ourConvention("myT12_14") && chooseBidSuit(0, false) != '0') {
        const char suit = chooseBidSuit(0, true);
        if (namesStrain(suit)) return bidNow(ctx, '1', suit);
    }

    // L2. A cue bid with a long suit headed by the king second and a void.
    if (longSuitWithTheirSuitCovered(ctx) && ctx.ourCall.strain != kNotrumpLetter &&
        longSuitCard(ctx, 2) == kKing && ctx.ourTopSuit == ctx.longLetter &&
        g.combinedPoints >= 19 && hasVoid()) {
        const char cue = chooseCueBid();
        if (cue != '0' &&
            (ctx.ourCall.level == '3' || (ctx.ourCall.level == '4' && cue > ctx.ourTopSuit))) {
            setSideCueBidMade();
            return bidNow(ctx, cue);
        }
    }

    // L3. Slam in a long suit after partner's 3NT over our one-level start, with two short
    // suits.
    if (theirSuitNotNotrump(ctx) && partnerBidThreeNotrump && ctx.ourCallA.level == '1' &&
        ctx.theirStrain == kUnset && g.combinedPoints >= 15 && ctx.longLength >= 7 &&
        longTricks >= 11 && ourConvention("myACOLF") &&
        ((hasVoid() && usefulSingleton()) || hasTwoVoids() ||
         (hasTwoOrMoreSingletons() && !twoSingletonHonours()))) {
        return bidNow(ctx, '6', ctx.longLetter);
    }

    // L4. Our long major with shortness after partner's 3NT.
    if (partnerBidThreeNotrump && ctx.longLength >= 6 && isMajorLetter(ctx.longLetter) &&
        longSuitCard(ctx, 1) >= kQueen && g.combinedPoints >= 6 && isShortHand()) {
        return bidNowMarked(ctx, '1', ctx.longLetter);
    }

    // L5. The fourth suit, forcing, with a slam hand: a very long suit, two aces and two short
    // suits. A hand with no fourth suit to name makes no bid here.
    if (!isPassedHand() && !g.levelBasic && ctx.ourTopSuit == kNoStrain && ctx.longLength >= 8 &&
        longTricks >= 12 && ctx.ourCall.level <= '3' && g.combinedPoints >= 22 &&
        ctx.ourBid.bidder == partner && ctx.ourCallA.strain != kNotrumpLetter &&
        ctx.ourCall.strain != ctx.ourBid.strain && ctx.ourCall.strain != kNotrumpLetter &&
        (hasTwoVoids() || (hasVoid() && usefulSingleton())) && aceCount() >= 2) {
        const char fourthSuit = unbidSuitFiveOrGoodFour();
        if (fourthSuit != kNoStrain) {
            g.auctionCharD = g.actingLetter;
            setOurSideFlagB();
            if (g.alert4thSuitF) g.callAlertFlags[kAlertFourthSuitForcing] = 1;
            return bidNow(ctx, fourthSuit);
        }
    }

    // L6. A jump in a very long suit: to three (four over our two-level start) with values
    // over a low call, to five of a minor against their three-level bid, else the cheapest
    // level.
    if (ctx.longLength >= 8 && longTricks >= 11 && ctx.ourCall.level <= '4' &&
        g.combinedPoints >= 13 && ctx.ourBid.bidder == partner) {
        char level = '1';
        if (g.combinedPoints >= 16 && g.callLevel <= '2') {
            level = ctx.ourCallA.level == '2' ? '4' : '3';
            setOurJumpBid();
        } else if (isMinorLetter(ctx.longLetter) && longTricks >= 10 && ctx.ourCallLength <= 1 &&
                   g.callLevel == '3' && g.callBidder != partner) {
            level = '5';
            setJumpShift(ctx.longLetter);
        }
        return bidNowMarked(ctx, level, ctx.longLetter);
    }
    return FourthCallRoute::NextGroup;
}
