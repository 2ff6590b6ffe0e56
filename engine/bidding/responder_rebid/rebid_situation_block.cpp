#include "engine/bidding/responder_rebid/rebid_situation_block.h"

#include "engine/bidding/responder_rebid/fourth_suit_forcing.h"
#include "engine/bidding/responder_rebid/rebid_situation_groups.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

void bidSituationFourthSuit(RebidRulesContext& ctx) {
    // Level '1': the cheapest level at which the fourth suit can be bid.
    sharedGlobal().newBidLevel = '1';
    ctx.choose(showFourthSuitForcing());
}

void situationNotrumpSubBlock(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool acol = ourConvention("myACOLF");
    const bool noSuitNamed = ctx.ourHigh == kNoStrain;

    // T1. Partner's 2NT over our minor in competition: a five-card major of ours (Acol).
    if (noSuitNamed && lastCallIs(ctx, '2', kNotrumpLetter) && g.callLevel == '2' &&
        ctx.lastBidLength < 5 && isMinorLetter(ctx.lastBid.strain) && ctx.theyHaveBid() &&
        ctx.theirStrain != ctx.longLetter && ctx.longLength >= 5 && longestIsMajor(ctx) &&
        g.bidderHcp >= 10 && acol) {
        ctx.choose(ctx.longLetter);
        return;
    }
    // T2. Support for our last bid's suit (three of a major outside Acol, or four): raise it,
    // to game with 13 combined unless partner's notrump leaves room for Gerber; a long minor
    // with an opening hand in competition looks further.
    const bool supportForOurSuit =
        (isMajorLetter(ctx.lastBid.strain) && ctx.lastBidLength >= 3 && !acol) ||
        (ctx.lastBidLength >= 4 && (isMajorLetter(ctx.lastBid.strain) || hasVoid() ||
                                    hasSingleton() || g.bidderHcp < 12));
    const bool longMinorOpening = longestIsMinor(ctx) && ctx.longLength < 6 && !hasVoid() &&
                                  g.bidderHcp >= 13 && g.bidderHcp <= 15 && !ctx.quietAuction();
    if (noSuitNamed && supportForOurSuit && !longMinorOpening) {
        raiseOurHighestSuitBid(ctx.lastBid.strain);
        const bool gerberRoom =
            ctx.lastCall.strain == kNotrumpLetter && ourConvention("myGerberF");
        if (g.combinedPoints >= 13 && !gerberRoom) {
            ctx.choose('4', ctx.lastBid.strain);
        } else {
            ctx.choose(ctx.lastBid.strain);
        }
        return;
    }
    // T3. Partner's notrump with a flat 12 in a quiet auction: notrump.
    if (g.callLevel <= '2' && ctx.lastCall.strain == kNotrumpLetter && !shortSomewhere() &&
        g.bidderHcp >= 12 && ctx.quietAuction()) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // T4. A six-card major of good playing strength and an opening hand: bid it, to game
    // with 15 combined.
    if (noSuitNamed && g.callLevel == '2' && currentBidByPartner() && ctx.longLength >= 6 &&
        playingTricksLongSuit() + ctx.longLength >= 10 && longestIsMajor(ctx) &&
        !shortSomewhere() && g.bidderHcp >= 13 &&
        (!ctx.theyHaveBid() || checkTheirTransferOrBrozel(true))) {
        if (g.combinedPoints >= 15) {
            setOurJumpBid();
            ctx.choose('4', ctx.longLetter);
        } else {
            ctx.choose(ctx.longLetter);
        }
        return;
    }
    // T5. Over their notrump after our double, 16 flat without their suit stopped: a five-card
    // or good four-card unbid suit.
    const char unbidSuit = unbidSuitFiveOrGoodFour();
    if (g.callLevel < '3' && ctx.theirBid.strain == kNotrumpLetter && !shortSomewhere() &&
        g.bidderHcp >= 16 && ctx.theyHaveBid() && hasDoubled() &&
        !checkTheirTransferOrBrozel(false) && ctx.callA.bidder == g.actingLetter &&
        unbidSuit != kNoStrain) {
        ctx.choose(unbidSuit);
        return;
    }
    // T6. A flat opening hand with their suit stopped (or no suit of theirs): notrump.
    if (g.callLevel <= '2' && !shortSomewhere() && g.bidderHcp >= 13 &&
        (!ctx.theyHaveBid() || checkTheirTransferOrBrozel(true))) {
        ctx.choose(kNotrumpLetter);
        return;
    }
}

void rebidSituationBlock(RebidRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ctx.open() || ctx.callA.strain == kNotrumpLetter) return;

    // The block needs 10 points, or 9 when call D was a two-level suit above our last bid;
    // partner's 2NT as call D with 9 or more and at most 18 combined takes the notrump
    // sub-block instead.
    const bool nineWithTwoLevelSuit =
        g.bidderPoints == 9 && callDTwoLevelAboveLastBid(ctx) && isSuitLetter(ctx.callD.strain);
    if (g.bidderPoints < 10 && !nineWithTwoLevelSuit) {
        if (ctx.callD.level == '2' && ctx.callD.strain == kNotrumpLetter &&
            g.bidderPoints >= 9 && g.combinedPoints <= 18) {
            situationNotrumpSubBlock(ctx);
        }
        return;
    }

    situationCompetitiveRules(ctx);
    if (situationConstructiveRules(ctx) || !ctx.open()) return;

    // Six or more cards dealt in call A's suit (the current suit) take the long-suit rules;
    // fewer, the rules for partner's raise of our minor and the like.
    if (currentSuitLengthAtDeal() >= 6) {
        situationLongSuitRules(ctx);
        situationLongSuitLaterRules(ctx);
    } else {
        situationMinorSequenceRules(ctx);
    }
}
