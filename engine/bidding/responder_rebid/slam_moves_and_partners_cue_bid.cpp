// Slam moves for strong hands (6NT, the ace ask, 7NT), the pass of a thin game after our jump
// bid, and the answers to partner's cue bid of the opponents' suit.

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_group_terms.h"
#include "engine/bidding/responder_rebid/game_forcing_terms.h"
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
#include "engine/core/suit_finders.h"

namespace {

// One partnership holds 33 high-card points or more, as dealt.
bool partnershipSlamValues() {
    const AGlobal& g = sharedGlobal();
    return g.seatHcp[kNorth] + g.seatHcp[kSouth] >= 33 || g.seatHcp[kEast] + g.seatHcp[kWest] >= 33;
}

// A splinter in the first void (else the first singleton), one level above the cheapest bid
// in it, noted for the later rules.
void splinterInShortSuit(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char strain = hasVoid() ? suitWithLength(0) : suitWithLength(1);
    setJumpShift(strain);
    g.newBidLevel = static_cast<char>(g.callLevel + (g.callStrain >= strain ? 2 : 1));
    g.auctionLetters[3] = g.actingLetter;
    g.auctionLetters[4] = strain;
    raiseAlert(g.alertSplintB, kAlertSplinterBid);
    ctx.choose(strain);
}

// R13: slam values without a two-over-one, every unbid suit stopped. Key-card agreement and
// the ace ask with a card in partner's suit; else notrump slam by the points.
void slamWithoutTwoOverOne(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool cardInPartnersSuit = ctx.lastCallSuitLength >= 2 ||
                                    (ctx.lastCallSuitLength == 1 && currentSuitTopAtLeast(kJack));
    if (cardInPartnersSuit) {
        if (ourConvention("myRKCF")) raiseOurHighestSuitBid(ctx.lastCallStrain);
        askForAces(ctx);
        return;
    }
    if (g.bidderHcp >= 22) {
        ctx.choose('7', kNotrumpLetter);
    } else if (ctx.lastCallSuitLength >= 1) {
        ctx.choose('6', kNotrumpLetter);
    } else {
        ctx.strainToBid = kNoStrain;
    }
}

// R16: partner's cue bid with their suit unstopped: our four-card suit, a splinter with a
// long suit headed by the king second, or our long suit.
void unstoppedOverPartnersCueBid(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.lastBidSuitLength >= 4) {
        ctx.choose('1', ctx.lastBidStrain);
        return;
    }
    if (ctx.longLength >= 6 && workRank(ctx.longSuit, 2) == kKing && ourConvention("mySplinterF") &&
        ctx.lastBidSuitLength >= 2 && g.callLevel <= '2' && shortSomewhere() &&
        g.combinedPoints >= 13) {
        splinterInShortSuit(ctx);
        raiseOurHighestSuitBid(ctx.longSuitLetter);
        return;
    }
    if (ctx.longSuit > 0 && ctx.longSuitLetter != ctx.lastCallStrain) {
        ctx.choose('1', ctx.longSuitLetter);
    }
}

// R18: our last bid was in their strain: a second five-card suit of a two-suiter, the four-card
// suit of a five-four, a long major, notrump with their suit stopped, or the long suit.
void afterOurBidInTheirStrain(MainRulesContext& ctx) {
    const char otherFive = firstOtherFiveCardSuit();
    if ((equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0' ||
         (ctx.longLength >= 6 && otherFive != '0')) &&
        otherFive != ctx.theirStrain) {
        ctx.choose('1', otherFive);
        return;
    }
    const char fourCard = otherFourCardSuitOfFiveFour();
    if (isFiveFour() && fourCard != '0') {
        ctx.choose('1', fourCard);
        return;
    }
    if (longSuitIsMajor(ctx)) {
        ctx.choose('1', ctx.longSuitLetter);
        return;
    }
    if (checkTheirTransferOrBrozel(true)) {
        ctx.choose('1', kNotrumpLetter);
        return;
    }
    if (ctx.longSuit > 0) ctx.choose('1', ctx.longSuitLetter);
}

// R22.1: six of our long suit with a void in partner's cue-bid suit and the controls.
bool slamInLongSuitOverCueBid(const MainRulesContext& ctx) {
    const std::int32_t aces = aceCount();
    const std::int32_t kings = kingCount();
    return ctx.longLength >= 7 && sharedGlobal().combinedPoints >= 22 &&
           suitWithLength(0) == ctx.lastCallStrain &&
           ((aces >= 2 && kings >= 3) || (aces >= 3 && kings >= 2));
}

}  // namespace

void slamMovesAndPartnersCueBid(MainRulesContext& ctx) {
    if (ctx.decided) return;
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const bool partnersCueBid =
        ctx.highSuit == kNoStrain && g.callLevel <= '3' && ctx.lastCallStrain == ctx.theirStrain;
    // R10 Our minor agreed, partner's low notrump, a flat 20 with three aces and two kings:
    // 6NT.
    if (ctx.lastCallStrain == kNotrumpLetter && ctx.lastCallLevel <= '3' && !sideCueBidMade() &&
        isMinorLetter(ctx.highSuit) && g.bidderHcp >= 20 && isBalanced() && aces >= 3 &&
        kingCount() >= 2 && !ourConvention("myZelInvMinorR")) {
        ctx.choose('6', kNotrumpLetter);
        return;
    }
    // R11 A suit agreed and 33 high-card points in one partnership: the ace ask.
    if (!sideCueBidMade() && partnershipSlamValues() && ctx.highSuit != kNoStrain &&
        !fourNotrumpOverOurSplinter(ctx) && !slamAskUnsafe()) {
        askForAces(ctx);
        return;
    }
    // R12 Game after our jump bid with 12 points or fewer: pass.
    if (ourSideMadeJumpBid() && isGameContract() && g.combinedPoints <= 12) {
        decidePass(ctx.decided);
        return;
    }
    // R13 Slam values without a two-over-one and without a fit: the ace ask or notrump slam;
    // the rules after it are not tried.
    if ((aces >= 2 || (aces == 1 && g.curSuit > 0 && workRank(g.curSuit, 1) == kKing)) &&
        ctx.theirStrain == kUnset && g.bidderPoints >= 19 && ctx.highSuit == kNoStrain &&
        ctx.savedDStrain == ctx.lastBidStrain && ctx.longLength <= 6 && !ctx.twoOverOne &&
        equalTwoSuiterTopSuit() == '0' && firstUnbidSuitStopped() && !slamAskUnsafe()) {
        slamWithoutTwoOverOne(ctx);
        return;
    }
    // R14 Partner's cue bid, a long suit with the tricks and their ace bare or doubleton: six
    // of the long suit.
    const Suit theirSuit = theirLastBidStrainIndex();
    if (partnersCueBid && ctx.longLength >= 7 && longSuitTricks(ctx) >= 11 &&
        g.combinedPoints >= 14 && theirHighestSuitBid() != kNoStrain &&
        lengthOfSuit(theirSuit) <= 2 && workRank(theirSuit, 1) == kAce) {
        ctx.choose('6', ctx.longSuitLetter);
        return;
    }
    // R15 Partner's cue bid, a flat hand with their suit stopped: notrump.
    if (partnersCueBid && !shortSomewhere() && checkTheirTransferOrBrozel(false)) {
        ctx.choose('1', kNotrumpLetter);
        return;
    }
    // R16 Partner's cue bid, their suit unstopped: the rules after it are not tried.
    if (partnersCueBid && !checkTheirTransferOrBrozel(false)) {
        unstoppedOverPartnersCueBid(ctx);
        return;
    }
    // R17 Acol after our strong opening, partner back in our suit: our last bid with support
    // when it ranks higher, else partner's suit.
    if (ctx.highSuit != kNoStrain && ctx.theirStrain == kUnset && !isGameContract() &&
        ctx.lastCallStrain == ctx.highSuit && newStrainByPartner(ctx) && ourConvention("myACOLF") &&
        ourStrongOpeningMark()) {
        const bool support = ctx.lastBidSuitLength >= 3 ||
                             (ctx.lastBidSuitLength == 2 && cardOf(ctx.lastBidStrain, 1) >= kJack);
        if (ctx.lastBidStrain > ctx.lastCallStrain && g.callLevel <= '3' && support) {
            ctx.raiseAndChoose(ctx.lastBidStrain);
        } else {
            ctx.choose(ctx.lastCallStrain);
        }
        return;
    }
    // R18 Our last bid in their strain: another suit or notrump; the rules after it are not
    // tried.
    if (ctx.highSuit == kNoStrain && g.callLevel <= '3' && ctx.lastBidStrain == ctx.theirStrain) {
        afterOurBidInTheirStrain(ctx);
        return;
    }
    // R19 Our minor agreed, partner's 3NT after our jump bid, 19 points and no singleton: the
    // grand or small slam with four aces, else a cue bid. Without a control to cue-bid the
    // rule makes no call and the ace ask below is tried.
    const bool threeNotrumpAfterJump =
        ourSideMadeJumpBid() && g.callLevel == '3' && isGameContract() && g.bidderPoints >= 19;
    if (isMinorLetter(ctx.highSuit) && threeNotrumpAfterJump && !hasSingleton()) {
        if (aces == 4) {
            ctx.choose(g.combinedPoints >= 25 ? '7' : '6', ctx.highSuit);
            return;
        }
        const char cue = chooseCueBid();
        if (cue != '0') {
            setSideCueBidMade();
            ctx.choose(cue);
            return;
        }
    }
    // R20 A suit agreed, partner's 3NT after our jump bid, 19 points: the ace ask.
    if (ctx.highSuit != kNoStrain && threeNotrumpAfterJump && !slamAskUnsafe()) {
        askForAces(ctx);
        return;
    }
    // R21 Their three- or four-level bid over partner's good suit: a cue bid of their suit,
    // with their suit stopped and no suit agreed, or a void in it.
    if ((ctx.theirBidLevel == '3' || ctx.theirBidLevel == '4') &&
        ctx.lastBidStrain < ctx.lastCallStrain &&
        (ctx.lastCallSuitLength >= 5 ||
         (ctx.lastCallSuitLength == 4 && currentSuitTopAtLeast(kQueen)))) {
        const bool stopped = checkTheirTransferOrBrozel(true);
        if (stopped && ctx.highSuit != kNoStrain) return;
        if ((stopped || lengthOfSuit(theirSuit) == 0) && ctx.highSuit == kNoStrain &&
            g.callLevel <= '4' && g.combinedPoints >= 13) {
            ctx.choose('1', ctx.theirBidStrain);
            raiseAlert(g.alertConsultM, kAlertConsultManual);
            return;
        }
    }
    // R22 Partner's cue bid stands: our long suit (six with a void in their suit and the
    // controls), a new suit, notrump with their suit stopped, or our first suit.
    if (ctx.highSuit == kNoStrain && ctx.lastCallStrain == ctx.theirStrain &&
        g.callBidder == partnerLetter() && g.callLevel <= '5') {
        // R22.1 Our long suit, six of it with the void and the controls.
        if (ctx.longLength >= 5 && ctx.longSuitLetter != ctx.lastCallStrain) {
            if (slamInLongSuitOverCueBid(ctx)) {
                ctx.choose('6', ctx.longSuitLetter);
            } else {
                ctx.choose(ctx.longSuitLetter);
            }
            return;
        }
        // R22.2 A five-card or good four-card suit nobody has named.
        const char newSuit = unbidSuitFiveOrGoodFourExcept();
        if (newSuit != kNoStrain) {
            ctx.choose(newSuit);
            return;
        }
        // R22.3 Low, no void and their suit stopped: notrump.
        if (g.callLevel <= '3' && !hasVoid() && checkTheirTransferOrBrozel(true)) {
            ctx.choose(kNotrumpLetter);
            return;
        }
        // R22.4 Otherwise our first suit.
        ctx.choose(ctx.savedAStrain);
    }
}
