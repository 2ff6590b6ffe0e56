// The fifth call's fallback rules 211 to 240, the middle of the recorded-suit run: partner's
// major raised (with the ace ask over a singleton in their suit), long suits and two-suiters,
// slam moves after our jump shift, our agreed minor, and the split of rule 240 between the
// run's last rules and its short branch. A bid in saved call A's strain or in our last call's
// strain raises our highest suit to it; a bid in any other strain does not.
#include "engine/bidding/fifth_call/fallback_late_rule_terms.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_context.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_groups.h"
#include "engine/bidding/fifth_call/fifth_call_shared_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/framework/slam_safety.h"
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
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

using Ctx = FifthCallFallbackContext;

// Rule 211: our highest suit 'b', partner's major raised with a long minor of our own; at game
// only to ask for aces over a singleton in their suit.
bool raisesPartnersMajor(const Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.lastCallStrain < kHeartLetter || ctx.longLength > 7) return false;
    if (!(ctx.savedALength > 2 && g.combinedPoints > 18 && ctx.longSuitIsMinor())) return false;
    if (ctx.lastCallStrain != ctx.savedAStrain || ctx.lastCallStrain == kNotrumpLetter) {
        return false;
    }
    return !(isGameContract() && (g.bidderHcp < 17 || suitWithLength(1) != ctx.theirBidStrain ||
                                  aceCount() < 2 || slamAskUnsafe()));
}

void raisePartnersMajor(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    raiseOurHighestSuitBid(ctx.lastCallStrain);
    // The ace ask with 17 and a good singleton in their suit.
    if (g.bidderHcp >= 17 && suitWithLength(1) == ctx.theirBidStrain && !singletonHonourNotAce() &&
        aceCount() >= 2 && !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
    // Game with a jump over their redoubled competition at the two level, else the cheapest
    // raise; over partner's two-level call, game forcing or 20 combined, game with a jump.
    bool jump = (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < ctx.lastCallStrain)) &&
                ctx.lastCallLevel == '2' && ctx.savedDLetter == kRedoubledMark &&
                theirSideBidFlag();
    if (!jump && g.callLevel == '2' &&
        (!ctx.notGameForcing() || (g.userCallMeaningA && g.combinedPoints >= 20))) {
        jump = true;
    }
    ctx.bid(jump ? '4' : '1', ctx.lastCallStrain);
    if (jump) setOurJumpBid();
}

// Rules 211 to 213: our highest suit 'b'.
void noSuitAgreedYet(Ctx& ctx) {
    // 211. Partner's major raised.
    if (raisesPartnersMajor(ctx)) {
        raisePartnersMajor(ctx);
        return;
    }
    // 212. Partner's cue bid in their suit, game forcing, three cards in his first suit.
    if (ctx.lastCallStrain == ctx.theirStrain && partnersContract() && ctx.strongBidMark &&
        !ctx.notGameForcing() && ctx.savedAStrain != ctx.theirBidStrain && ctx.longLength < 6 &&
        ctx.savedALength > 2 && theirSeatMark() != kUnset) {
        raiseAndBidAtHeldLevelOrPassAndMark(ctx, ctx.savedAStrain);
        return;
    }
    // 213. Partner's 3NT in a contested auction, a seven-card suit: five of a minor, else the
    // major.
    if (partnersContract() && ctx.lastCallIs('3', kNotrumpLetter) && ctx.longLength >= 7 &&
        workRank(ctx.longSuit, 4) == kJack && ctx.savedAStrain != kNotrumpLetter &&
        theirSeatMark() != kUnset) {
        if (ctx.longSuitIsMinor()) {
            ctx.bid('5', ctx.longLetter);
            if (ctx.savedDIs('3', ctx.longLetter)) setOurJumpBid();
        } else {
            ctx.bidAtHeldLevel(ctx.longLetter);
        }
    }
}

// Rules 218 and 219: our highest suit 'b'.
void noSuitAgreedLongSuits(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    // 218. Partner's 1NT opening then his major, support and an equal two-suiter: game in it.
    if (equalTwoSuiterTopSuit() != '0' && !isGameContract() && currentSuitIsSuit() &&
        (ctx.theirStrain == kUnset || cardOfCurrentSuit(2) >= kQueen) &&
        ctx.savedAIs('1', kNotrumpLetter) && isMajorLetter(ctx.lastCallStrain) &&
        ctx.lastCallLength >= 3 && cardOfCurrentSuit(1) >= kJack) {
        ctx.raiseAndBid('4', ctx.lastCallStrain);
        if (ctx.lastCallLevel == '2') setOurJumpBid();
        return;
    }
    // 219. Over their bid, short in partner's suit, a six-card suit and 16: our suit.
    if (ctx.theirStrain != kUnset && ctx.theirStrain != ctx.longLetter && g.bidderHcp >= 16 &&
        ctx.longLength >= 6 && ctx.savedDStrain != ctx.lastBidStrain &&
        ctx.savedDStrain != kNotrumpLetter && ctx.lastCallStrain == ctx.savedAStrain &&
        ctx.savedAStrain != kNotrumpLetter && ctx.lastCallLength <= 1 && !isGameContract()) {
        ctx.bidAtHeldLevel(ctx.longLetter);
    }
}

// Rules 234 to 236: a long suit with shortness and 19 combined, below game, partner's new
// suit short. A hand that fails their tests goes on to rule 237.
void longSuitWithShortness(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t tricks = playingTricksLongSuit() + ctx.longLength;
    const bool majorTricks = ctx.longSuitIsMajor() && tricks >= 10;
    const bool minorTricks = ctx.longSuitIsMinor() && tricks >= 11;
    const bool twoSuiter = twoSuiterBidSuit() != '0';
    // 234. A two-suiter: the other five-card suit, with a jump from the one level.
    if ((majorTricks || minorTricks) && twoSuiter) {
        const char other = firstOtherFiveCardSuit();
        if (g.callLevel < '2') {
            if (!namesStrain(other)) {
                ctx.passAndMark();
                return;
            }
            ctx.bid('3', other);
            setOurJumpBid();
        } else {
            bidAtHeldLevelOrPassAndMark(ctx, other);
        }
        return;
    }
    // 235. A one-suited major: the major.
    if (majorTricks && !twoSuiter) {
        ctx.bidAtHeldLevel(ctx.longLetter);
        return;
    }
    // 236. A one-suited minor: the minor, game or a jump over the opponents' three-level bid;
    // notrump instead with a balanced enough hand and their suit covered.
    if (minorTricks && !twoSuiter) {
        if (ctx.longLength < 8 && !hasVoid() &&
            (ctx.lastCallIs('2', kNotrumpLetter) || checkTheirTransferOrBrozel(true)) &&
            checkTheirTransferOrBrozel(false)) {
            clearOurJumpBid();
            ctx.bidCheapest(kNotrumpLetter);
            return;
        }
        if (g.callLevel == '3' && ctx.savedALevel == '1' && !ourSideMadeJumpBid() &&
            !partnersContract() && g.callBidder != kDoubledMark && g.callBidder != g.actingLetter &&
            g.callStrain < ctx.longLetter) {
            if (g.combinedPoints < 22) {
                ctx.bid('4', ctx.longLetter);
                setOurJumpBid();
            } else {
                ctx.bid('5', ctx.longLetter);
            }
            return;
        }
        ctx.bidAtHeldLevel(ctx.longLetter);
    }
}

// Rule 240's items 1 to 10, tried when one of its conditions holds.
void recordedRunItems(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    // 240.1. After a two-over-one, partner's four of his minor: his suit at the held level.
    if (ctx.twoOverOne && ctx.theirStrain == kUnset && g.combinedPoints >= 16 &&
        ctx.highSuit == kNoStrain && ctx.lastCallStrain == ctx.savedAStrain &&
        ctx.lastBidStrain == ctx.savedDStrain && ctx.savedDLevel == '2' &&
        ctx.lastCallLevel == '4' && ctx.lastCallStrain < kHeartLetter && ctx.lastCallLength >= 2 &&
        ourSideMadeJumpBid() && ctx.savedALevel == '2') {
        raiseAndBidAtHeldLevelOrPassAndMark(ctx, ctx.savedAStrain);
        return;
    }
    // 240.2. Partner's jump in his minor, a six-four short in it: our long suit.
    if (ctx.theirStrain == kUnset && g.combinedPoints >= 16 && ctx.highSuit == kNoStrain &&
        ctx.savedDLevel == '1' && ctx.lastBidStrain != ctx.savedDStrain &&
        ctx.lastCallStrain == ctx.savedAStrain && ctx.lastCallLevel == '3' &&
        ctx.lastCallStrain < kHeartLetter && ctx.lastCallLength <= 1 && ourSideMadeJumpBid() &&
        ctx.savedALevel == '1' && isSixFour() != 0) {
        ctx.bidAtHeldLevel(ctx.longLetter);
        return;
    }
    // 240.3. Game forcing, partner's four of a minor over their bid of his first suit:
    // support it.
    if (!ctx.notGameForcing() && ctx.lastCallLength >= 3 && ctx.strongBidMark &&
        ctx.lastCallStrain < kHeartLetter && ctx.lastCallLevel == '4' &&
        ctx.theirBidLetter != kUnset && g.callLevel == '4' && ctx.highSuit == kNoStrain &&
        !lastCallRepeatsRecordedSuit() && ctx.lastCallStrain != ctx.savedAStrain &&
        ctx.savedDStrain != ctx.lastBidStrain && ctx.theirBidStrain == ctx.savedAStrain) {
        raiseAndBidAtHeldLevelOrPassAndMark(ctx, ctx.lastCallStrain);
        return;
    }
    // 240.4. After a two-over-one, short in partner's major: a lower five-card suit.
    if (g.combinedPoints >= 16 && ctx.highSuit == kNoStrain && ctx.theirBidLetter == kUnset &&
        ctx.twoOverOne && !isGameContract() && ctx.lastCallStrain == ctx.savedAStrain &&
        ctx.lastCallStrain >= kHeartLetter && ctx.savedDStrain < kHeartLetter &&
        ctx.lastCallLength <= 1) {
        const char other = firstOtherFiveCardSuit();
        if (other != '0' && other < ctx.savedAStrain) {
            bidAtHeldLevelOrPassAndMark(ctx, other);
            return;
        }
    }
    // 240.5. Partner's game in his high opening over their high bid: pass.
    if (ctx.lastCallStrain == ctx.savedAStrain && ctx.highSuit == kNoStrain &&
        ctx.theirBidLevel > '2' && ctx.savedALevel > '2' &&
        (ctx.savedDIs('3', kNotrumpLetter) ||
         (ctx.longLength < 7 && ctx.savedDStrain == ctx.lastBidStrain)) &&
        ctx.lastBidLevel == '1' && isGameContract()) {
        ctx.passAndMark();
        return;
    }
    // 240.6. Partner doubled, then his three-level call in our suit: our suit.
    if (g.combinedPoints >= 15 && isPartnersLetter(g.auctionCharB) && ctx.lastCallLevel == '3' &&
        partnersContract() && ctx.lastCallStrain == ctx.highSuit) {
        bidAtHeldLevelOrPassAndMark(ctx, ctx.highSuit);
        return;
    }
    // 240.7. After partner's jump shift and 3NT, our minor with aces and a side suit: 6NT.
    if (ctx.lastBidStrain < kHeartLetter && ctx.theirBidLetter == kUnset &&
        ctx.highSuit == kNoStrain && ctx.lastCallIs('3', kNotrumpLetter) && partnersContract() &&
        partnerMadeJumpShift() && ctx.lastBidLevel == '1' && ctx.savedALevel > '2' && !hasVoid() &&
        ctx.longLength < 7 && ctx.longSuitIsMinor() && g.bidderHcp >= 16 && aceCount() >= 2 &&
        firstSideSuitWithHonour() != kNoStrain) {
        ctx.bid('6', kNotrumpLetter);
        return;
    }
    // 240.8. We redoubled, the next hand passed, partner's low contract: pass below 20.
    if (g.doublerLetter == g.actingLetter && lhoIsPassedHand() && partnersContract() &&
        g.callLevel < '3' && g.combinedPoints < 20) {
        ctx.passAndMark();
        return;
    }
    // 240.9 and 240.10: partner's three-level major after our three-level minor.
    const std::int32_t tricks = playingTricksLongSuit() + ctx.longLength;
    const bool partnersMajorOverOurMinor =
        ctx.lastCallLevel == '3' && partnersContract() && ctx.highSuit == kNoStrain &&
        ctx.lastCallStrain == ctx.savedAStrain && ctx.savedDStrain == ctx.lastBidStrain &&
        ctx.savedDLevel == '3' && ctx.lastBidStrain < ctx.savedAStrain &&
        ctx.savedAStrain >= kHeartLetter && ctx.savedAStrain != kNotrumpLetter &&
        ctx.lastBidStrain < kHeartLetter &&
        (ctx.lastCallLength >= 2 || ctx.longLength < 8 || tricks < 11) &&
        (ctx.longLength < 8 || tricks < 10 || ctx.savedALevel != '1' || !theirSideBidFlag());
    // 240.9. Over their three-level intermediate overcall, short and below 19: pass.
    if (ctx.theirBidLevel == '3' && ctx.lastCallLength <= 1 && g.combinedPoints < 19 &&
        partnersMajorOverOurMinor && theirConvention("myint_OvercallF") &&
        theirSeatMark() != kUnset) {
        ctx.passAndMark();
        return;
    }
    // 240.10. With a card in his major and 16 combined: raise it.
    if (ctx.lastCallLength >= 1 && g.combinedPoints >= 16 && partnersMajorOverOurMinor) {
        ctx.raiseAndBidAtHeldLevel(ctx.savedAStrain);
    }
}

// Rule 240's list: the run's last rules apply when one of these holds.
bool recordedRunLastRulesApply(const Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    return ctx.lastCallStrain == ctx.savedAStrain || ctx.highSuit != kNoStrain ||
           ctx.savedALevel < '3' || ctx.theirBidLetter == kUnset || ctx.longLength < 6 ||
           !ctx.longSuitIsMinor() ||
           (g.callLevel > '3' && g.callBidder == kDoubledMark && anOpponentHasDoubled());
}

}  // namespace

void fallbackLongSuitAndRecordedRunRules(FifthCallFallbackContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!ctx.open()) return;

    // 211 to 213: our highest suit 'b'.
    if (ctx.highSuit == kNoStrain) {
        noSuitAgreedYet(ctx);
        if (!ctx.open()) return;
    }
    // 214. Game forcing after partner's notrump opening and jump shift, his suit below game.
    if (!ctx.notGameForcing() && g.userCallMeaningA && g.callLevel == '4' &&
        ctx.lastCallStrain != kNotrumpLetter && !isGameContract() && partnerMadeJumpShift() &&
        ctx.savedAStrain == kNotrumpLetter && ctx.lastCallLength >= 1) {
        raiseAndBidAtHeldLevelOrPassAndMark(ctx, ctx.lastCallStrain);
        return;
    }
    // 215. Over partner's forcing 1NT, our minor repeated, a good six-card suit: four of it.
    if (!isGameContract() && g.combinedPoints >= 15 && ctx.savedAIs('1', kNotrumpLetter) &&
        ourConvention("myForcing1NTF") && ctx.lastBidStrain == ctx.savedDStrain &&
        ctx.lastCallStrain < kHeartLetter && ctx.longLength >= 6 &&
        workRank(ctx.longSuit, 5) == kTen) {
        // A jump from partner's three-level call: read its level before our four replaces it
        // as the current call.
        const bool fromThreeLevel = g.callLevel <= '3';
        ctx.bid('4', ctx.longLetter);
        if (fromThreeLevel) setOurJumpBid();
        return;
    }
    // 216. Partner's 3NT after his jump shift, a five-four with a singleton: his first suit.
    if (ctx.highSuit == kNoStrain && ctx.lastCallIs('3', kNotrumpLetter) &&
        ctx.savedAStrain != kNotrumpLetter && g.bidderHcp >= 16 &&
        ctx.lastBidStrain != ctx.savedDStrain && ctx.savedDLevel == '2' && partnerMadeJumpShift() &&
        isFiveFour() != 0 && hasSingleton() && suitWithLength(1) != ctx.savedAStrain) {
        raiseAndBidAtHeldLevelOrPassAndMark(ctx, ctx.savedAStrain);
        return;
    }
    // 217. Partner's four of his major with a top honour, a void and aces; or game forcing
    // over their bid of his first suit, support: his suit.
    const bool slamValuesInHisMajor =
        ctx.savedAStrain != kNotrumpLetter && ctx.savedAStrain == ctx.lastCallStrain &&
        ctx.highSuit == kNoStrain && ctx.lastCallLevel == '4' &&
        ctx.lastCallStrain >= kHeartLetter && g.bidderHcp >= 13 &&
        ctx.lastBidStrain != ctx.savedDStrain && ctx.savedDLevel == '3' &&
        cardOfCurrentSuit(1) == kAce && hasVoid() && ctx.lastCallLength >= 2 && aceCount() >= 2 &&
        ourSideMadeJumpBid();
    const bool supportOverTheirBid = !ctx.notGameForcing() && ctx.highSuit == kNoStrain &&
                                     ctx.longLength < 6 && ctx.savedAStrain == ctx.theirStrain &&
                                     !isGameContract() && !checkTheirTransferOrBrozel(true) &&
                                     ctx.lastCallStrain >= kHeartLetter &&
                                     ctx.lastCallStrain != kNotrumpLetter &&
                                     ctx.lastCallLength >= 3 && cardOfCurrentSuit(1) >= kJack;
    if (slamValuesInHisMajor || supportOverTheirBid) {
        ctx.raiseAndBidAtHeldLevel(ctx.lastCallStrain);
        return;
    }
    // 218 and 219: our highest suit 'b'.
    if (ctx.highSuit == kNoStrain) {
        noSuitAgreedLongSuits(ctx);
        if (!ctx.open()) return;
    }
    // 220. After our strong opening, partner's new suit with support and a good singleton:
    // raise and ask for aces.
    if (ctx.lastCallStrain != ctx.savedAStrain && ctx.highSuit == kNoStrain &&
        ourStrongOpeningMark() != 0 && ctx.theirStrain == kUnset &&
        ctx.savedDStrain == ctx.lastBidStrain && ctx.savedAStrain != kNotrumpLetter &&
        ctx.lastCallLength >= 3 && cardOfCurrentSuit(2) == kKing && hasSingleton() &&
        (!singletonHonourNotAce() || g.bidderHcp >= 25) &&
        (aceCount() >= 3 || (ctx.lastCallStrain != kClubLetter && aceCount() >= 2) ||
         (aceCount() == 1 && holdsKingInOurHighestSuit()))) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        ctx.askForAces();
        return;
    }
    // 221. Partner doubled their transfer, our minors, a stopper in their major: 3NT.
    if (ctx.savedDStrain < kHeartLetter && g.callLevel < '4' && ctx.highSuit != kNoStrain &&
        ctx.savedDLetter != kUnset && ctx.lastBidStrain != ctx.savedDStrain &&
        ctx.lastBidStrain < kHeartLetter && ctx.longLength < 6 &&
        ctx.theirBidStrain >= kHeartLetter && checkTheirJacobyTransfer(true) &&
        isPartnersLetter(g.auctionCharB) && theirHighestSuitBid() == kNoStrain && !hasVoid() &&
        ourSideMadeJumpBid()) {
        ctx.bid('3', kNotrumpLetter);
        return;
    }
    // 222. Acol, after a two-over-one and our 3NT, partner's four of his major: the ace ask.
    if (g.callLevel == '4' && ctx.lastCallStrain == ctx.savedAStrain && ctx.highSuit == kNoStrain &&
        ctx.savedDIs('3', kNotrumpLetter) && ctx.twoOverOne && ourConvention("myACOLF") &&
        aceCount() >= 2 && ctx.lastCallStrain >= kHeartLetter) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        ctx.askForAces();
        return;
    }
    // 223. After a two-over-one with the strong-bid mark, a long suit and a minimum:
    // preference to partner's first suit.
    if (ctx.strongBidMark && ctx.twoOverOne && g.combinedPoints >= 16 && g.callLevel < '3' &&
        ctx.theirStrain == kUnset && g.bidderPoints < 16 && ctx.highSuit == kNoStrain &&
        ctx.savedDStrain == ctx.lastBidStrain && ctx.lastCallStrain != kNotrumpLetter &&
        ctx.longLength >= 6 && ctx.lastCallLength <= 3 &&
        playingTricksLongSuit() + ctx.longLength < 10 &&
        ctx.lastCallLength <= ctx.savedALength + 2) {
        raiseAndBidOrPassAndMark(ctx, '1', ctx.savedAStrain);
        return;
    }
    // 224. Partner's 4NT over our 1NT rebid, quantitative: pass a minimum or a void, else six
    // notrump, seven with 17.
    if (ctx.theirBidLetter == kUnset && ctx.lastBidStrain != kNotrumpLetter &&
        ctx.lastBidStrain >= kClubLetter && ctx.lastCallIs('4', kNotrumpLetter) &&
        ctx.savedDIs('1', kNotrumpLetter)) {
        if (g.bidderHcp < 14 || hasVoid()) {
            ctx.passAndMark();
        } else {
            ctx.bid(g.bidderHcp >= 17 ? '7' : '6', kNotrumpLetter);
        }
        return;
    }
    // 225. Our major agreed, partner back in our minor, good trumps, no slam talk yet: our
    // major.
    if (ctx.highSuit >= kHeartLetter && !isGameContract() && ctx.lastBidStrain < kHeartLetter &&
        ctx.lastCallStrain == ctx.lastBidStrain && ctx.lastBidStrain != ctx.highSuit &&
        cardOf(ctx.highSuit, 3) >= kTen && g.auctionLetterPair[1] == kNoStrain &&
        g.auctionLetterPair[2] == kNoStrain && !sideCueBidMade()) {
        bidAtHeldLevelOrPassAndMark(ctx, ctx.highSuit);
        return;
    }
    // 226. Partner's meaning given, a void in his suit: a suit our side has not named. His
    // notrump is no suit to be void in.
    if (g.userCallMeaningA && ctx.highSuit == kNoStrain && !isGameContract() &&
        ctx.lastCallStrain == ctx.savedAStrain && isSuitLetter(ctx.lastCallStrain) &&
        ctx.lastCallLength == 0) {
        const char unbid = unbidSuitLetter();
        if (unbid != kNoStrain) {
            ctx.bidAtHeldLevel(unbid);
            return;
        }
    }
    // 227. Partner's 3NT, an equal two-suiter with a void: our second suit again.
    if (ctx.lastCallIs('3', kNotrumpLetter) && ctx.savedDStrain >= kDiamondLetter &&
        ctx.highSuit == kNoStrain && hasVoid() && ctx.lastCallStrain != ctx.savedAStrain &&
        ctx.savedDStrain != ctx.lastBidStrain && equalTwoSuiterTopSuit() != '0') {
        bidAtHeldLevelOrPassAndMark(ctx, ctx.savedDStrain);
        return;
    }
    // 228. 1C 1D 1H 1S, balanced: notrump.
    if (ctx.lastCallLength <= 3 && ctx.lastCallIs('1', kSpadeLetter) &&
        ctx.savedDStrain == kHeartLetter && ctx.savedAStrain == kDiamondLetter &&
        ctx.lastBidStrain == kClubLetter && ctx.theirBidLetter == kUnset && isBalanced()) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // 229. Our suit raised by partner after our jump over their bid, five trumps and aces:
    // the ace ask.
    if (ctx.theirStrain != kUnset && ctx.highSuit != kNoStrain && ourSideMadeJumpBid() &&
        ctx.lastCallStrain == ctx.highSuit && ctx.lastCallStrain == ctx.lastBidStrain &&
        ctx.lastCallLength >= 5 && ctx.savedALevel == '1' &&
        ctx.lastBidStrain == ctx.savedDStrain && g.combinedPoints >= 18 &&
        (aceCount() >= 2 ||
         (aceCount() == 1 && (cardOfCurrentSuit(1) >= kQueen || cardOfCurrentSuit(2) >= kQueen))) &&
        !hasVoid() && g.callLevel < '5') {
        ctx.askForAces();
        return;
    }
    // 230. After our jump shift and partner's 3NT, a long major with aces and 22: the ace ask
    // with the convention switches suspended.
    if (ctx.highSuit == kNoStrain && ctx.jumpShift && ctx.theirBidLetter == kUnset &&
        ctx.lastBidLevel == '1' && ctx.longLength >= 5 && ctx.longSuitIsMajor() &&
        playingTricksLongSuit() + ctx.longLength >= 10 && ctx.lastCallLevel == '3' &&
        ctx.lastCallStrain == kNotrumpLetter && aceCount() >= 3 && g.combinedPoints >= 22) {
        suspendConventionSwitches();
        ctx.askForAces();
        return;
    }
    // 231. Our inverted minor raised to three by partner: pass below 18.
    if (isMinorLetter(ctx.highSuit) && ourConvention("myZelInvMinorR") && ctx.savedALevel == '2' &&
        ctx.lastCallStrain == ctx.highSuit && ctx.savedAStrain == ctx.highSuit &&
        ctx.highSuit == ctx.lastBidStrain && ctx.lastCallLevel == '3' && g.combinedPoints < 18) {
        ctx.passAndMark();
        return;
    }
    // 232. Our long major raised to three in an uncontested auction: our major.
    if (ctx.highSuit >= kHeartLetter && ctx.longLetter == ctx.highSuit && ctx.longLength >= 6 &&
        ctx.lastCallStrain == ctx.highSuit && ctx.savedAStrain != ctx.highSuit &&
        ctx.savedAStrain != kNotrumpLetter && theirSavedCallA(kCallLetter) == kUnset &&
        ctx.theirBidLevel < '2' && ctx.savedALevel == '1' && ctx.highSuit == ctx.lastBidStrain &&
        ctx.lastCallLevel == '3' && g.combinedPoints >= 15) {
        ctx.bidAtHeldLevel(ctx.highSuit);
        return;
    }
    // 233. Acol, our minor raised to four over their bid after our major: pass below 18.
    if (isMinorLetter(ctx.highSuit) && ctx.theirStrain != kUnset && g.combinedPoints < 18 &&
        ctx.lastBidStrain >= kHeartLetter && ctx.lastCallStrain == ctx.highSuit &&
        ctx.lastCallLevel == '4' && ctx.lastCallLength <= 4 && ourConvention("myACOLF")) {
        ctx.passAndMark();
        return;
    }
    // 234 to 236: a long suit with shortness and 19 combined, partner's new suit short.
    if (g.callLevel < '4' && ctx.lastCallStrain != ctx.savedAStrain && ctx.lastCallLength <= 3 &&
        ctx.longLength > 6 && ctx.highSuit == kNoStrain && g.combinedPoints >= 19 &&
        ((hasSingleton() && (!singletonHonourNotAce() || g.combinedPoints >= 21)) || hasVoid())) {
        longSuitWithShortness(ctx);
        if (!ctx.open()) return;
    }
    // 237. Partner's 3NT after his double, a long major with tricks: our major.
    if (ctx.lastCallIs('3', kNotrumpLetter) && partnersContract() && ctx.highSuit == kNoStrain &&
        !hasVoid() && ctx.savedDStrain == ctx.lastBidStrain && partnerHasDoubled() &&
        ctx.longLength >= 6 && ctx.longSuitIsMajor() &&
        playingTricksLongSuit() + ctx.longLength >= 10) {
        ctx.bidAtHeldLevel(ctx.longLetter);
        return;
    }
    // 238. Partner's lower suit after his first, a minimum with three to an honour in his
    // first: preference to it.
    if (ctx.lastCallLevel < '5' && ctx.lastCallStrain < ctx.savedAStrain && g.bidderHcp < 15 &&
        ctx.lastCallStrain != kNotrumpLetter && ctx.savedAStrain != kNotrumpLetter &&
        ctx.theirStrain == kUnset && partnersContract() && ctx.highSuit == kNoStrain &&
        ctx.savedDStrain == ctx.lastBidStrain && ctx.longLength == 6 &&
        playingTricksLongSuit() <= 3 && ctx.savedALength == 3 &&
        cardOf(ctx.savedAStrain, 1) >= kQueen && !hasVoid() && !hasSingleton()) {
        raiseAndBidAtHeldLevelOrPassAndMark(ctx, ctx.savedAStrain);
        return;
    }
    // 239. Partner's three-level call.
    if (ctx.lastCallLevel == '3') {
        // 239 (a). Partner doubled, then raised our suit: our suit with 16 combined.
        if (ctx.highSuit != kNoStrain && g.callLevel == '3' && ctx.lastCallStrain == ctx.highSuit &&
            isPartnersLetter(g.auctionCharB) && g.combinedPoints >= 16) {
            bidAtHeldLevelOrPassAndMark(ctx, ctx.highSuit);
            return;
        }
        // 239 (b). His major again after our jump, over their two-level overcall: support it.
        if (ctx.lastCallStrain == ctx.savedAStrain && ctx.savedAStrain >= kHeartLetter &&
            ctx.highSuit == kNoStrain && g.callLevel == '3' && ctx.longSuitIsMinor() &&
            g.combinedPoints >= 18 &&
            (ctx.lastCallLength >= 2 ||
             (ctx.lastCallLength == 1 && cardOfCurrentSuit(1) == kAce)) &&
            ctx.theirBidLevel == '2' && ctx.theirBidStrain < ctx.savedAStrain &&
            ourSideMadeJumpBid() && lhoIsPassedHand()) {
            raiseAndBidAtHeldLevelOrPassAndMark(ctx, ctx.savedAStrain);
            return;
        }
    }
    // 240. The split of the run: its last rules, or straight to its short branch.
    if (!recordedRunLastRulesApply(ctx)) {
        fallbackGroupRecordedRunShortBranch(ctx);
        return;
    }
    recordedRunItems(ctx);
}
