// The situation block with fewer than six cards in call A's suit (C1 to C11): mainly partner's
// raise of our minor, notrump with a balanced hand, cue bids in the opponents' suit, jumps over
// partner's 1NT and the help-suit situations; and the rebid rules' closing rule.
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opener_rebid/new_suit_rebid_rules.h"
#include "engine/bidding/responder_rebid/rebid_situation_block.h"
#include "engine/bidding/responder_rebid/rebid_situation_groups.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

bool hasWeakFourCardSideSuit() {
    const std::int32_t callSuit = ourLastCallStrainIndex();
    const std::int32_t bidSuit = ourLastBidStrainIndex();
    for (const Suit suit : {kSpades, kHearts, kClubs, kDiamonds}) {
        if (suit == callSuit || suit == bidSuit) continue;
        if (lengthOfSuit(suit) >= 4 && workRank(suit, 1) <= kTen) return true;
    }
    return false;
}

namespace {

// A flat hand (5-3-3-2, 4-4-3-2 or 4-3-3-3) with 13 points, or 4-3-3-3 with 12.
bool flatWithValues() {
    const std::int32_t points = sharedGlobal().bidderPoints;
    return (points >= 13 && isBalanced()) || (points == 12 && notFour333() == 0);
}
void raiseConsultManualAlert() {
    raiseAlert(sharedGlobal().alertConsultM, kAlertConsultManual);
}

// C7. Notrump with a flat hand over partner's raise of our minor, by the values and their
// suit.
void notrumpWithFlatHand(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // 1. Slam values: 6NT.
    if (g.bidderPoints >= 19) {
        ctx.choose('6', kNotrumpLetter);
        return;
    }
    // 2. Game values over their bid with their suit stopped: cue-bid it, forcing to game.
    if (ctx.theyHaveBid() && g.combinedPoints >= 19 && g.callLevel < '3' &&
        checkTheirTransferOrBrozel(true)) {
        raiseConsultManualAlert();
        setOurSideFlagB();
        setOurSideGameForcing(1);
        ctx.choose(ctx.theirStrain);
        return;
    }
    // 3. Their suit without a strong guard and under 16: notrump at the cheapest level, or
    // with four of partner's minor the minor (game after our one-level start with 13).
    if (theirHighestSuitBid() != kNoStrain && g.callLevel < '3' &&
        !checkTheirJacobyTransfer(true) && g.bidderHcp < 16) {
        if (ctx.lastCallLength >= 4) {
            raiseOurHighestSuitBid(ctx.lastCall.strain);
            if (ctx.callA.level == '1' && g.combinedPoints >= 13) {
                setOurJumpBid();
                ctx.choose('4', ctx.lastCall.strain);
            } else {
                ctx.choose('1', ctx.lastCall.strain);
            }
        } else {
            ctx.choose('1', kNotrumpLetter);
        }
        return;
    }
    // 4. Otherwise 3NT, a jump shift from below the three level.
    if (g.callLevel <= '2') setJumpShift(kNotrumpLetter);
    ctx.choose('3', kNotrumpLetter);
}

// C8. Jumps over partner's 1NT after our minor in a quiet auction; false when none applies.
bool jumpOverPartnersNotrump(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!isMinorLetter(ctx.lastBid.strain) || !lastCallIs(ctx, '1', kNotrumpLetter)) return false;
    const bool longSpades = ctx.longLength >= 5 && ctx.longSuit == kSpades;
    const std::int32_t hearts = lengthOf(kHeartLetter);
    // 1. A five-card major with 19 combined and another suit to show: a jump shift into it.
    if (g.callLevel < '3' && g.combinedPoints >= 19 && ctx.longLength >= 5 &&
        longestIsMajor(ctx) && takeoutDoubleResponse(ctx.callA.strain, ctx.strain) != 0) {
        setJumpShift(ctx.strain);
        ctx.choose('3', ctx.strain);
        return true;
    }
    // 2. and 3. Five spades and four good hearts with an opening hand: 3H.
    if ((g.callLevel == '1' && g.bidderPoints >= 13 && longSpades && hearts >= 4 &&
         cardOf(kHeartLetter, 2) >= kTen && cardOf(kHeartLetter, 1) >= kQueen) ||
        (g.callLevel < '3' && g.bidderHcp >= 13 && longSpades && hearts >= 4 &&
         cardOf(kHeartLetter, 1) >= kJack)) {
        setJumpShift(kHeartLetter);
        ctx.choose('3', kHeartLetter);
        return true;
    }
    // 4. A flat hand (a 5-3-3-2 only with a five-card minor): notrump, at slam with 19 and
    // two aces, at four with 18 and three aces, else 3NT.
    const bool flatTwelve = g.bidderPoints >= 12 &&
                            (notFour432() == 0 ||
                             (notFive332() == 0 && isMinorLetter(ctx.longLetter)));
    if (g.callLevel <= '3' && (flatTwelve || (g.bidderPoints >= 11 && notFour333() == 0))) {
        const std::int32_t aces = aceCount();
        if (g.bidderHcp >= 19 && aces >= 2) {
            ctx.choose('6', kNotrumpLetter);
        } else if (g.bidderHcp >= 18 && aces >= 3) {
            ctx.choose('4', kNotrumpLetter);
        } else {
            setOurJumpBid();
            ctx.choose('3', kNotrumpLetter);
        }
        return true;
    }
    return false;
}

// C10 and C11. A help-suit situation after partner's two-level call in our agreed major,
// 7 or 8 losers and a quiet auction: the help-suit test decides nothing but the pass.
bool helpSuitPasses(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool helpSuitSpot = g.callLevel == '2' && !theyHaveLastBid(ctx) &&
                              (ctx.losers == 15 || ctx.losers == 16) &&
                              ctx.lastBid.strain != ctx.callA.strain &&
                              isMajorLetter(ctx.ourHigh);
    if (!helpSuitSpot) return false;
    const bool tenWithWeakSide = g.bidderHcp == 10 && hasWeakFourCardSideSuit();
    if (ourConvention("myHelpSuitGF")) {
        // C10. The values for a help-suit try are declined: pass.
        const bool outOfRange = g.combinedPoints < 10 ||
                                (g.combinedPoints >= 13 && !tenWithWeakSide) ||
                                theirSideBidFlag();
        if (!outOfRange && chooseSmallSideSuit(ctx.strain) != 0) {
            g.newBidLevel = '1';
            ctx.decided = 1;
            g.callAlertFlags[kAlertWeakHelpSuit] = 0;
            ctx.askForPass();
            return true;
        }
        return false;
    }
    // C11. Ten points with a weak four-card side suit: pass.
    if (tenWithWeakSide && !theirSideBidFlag()) {
        ctx.askForPass();
        return true;
    }
    return false;
}

}  // namespace

void situationMinorSequenceRules(RebidRulesContext& ctx) {
    if (!ctx.open()) return;
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const bool noSuitNamed = ctx.ourHigh == kNoStrain;
    const bool partnerRaisedMinor = isMinorLetter(ctx.lastBid.strain) &&
                                    ctx.lastBid.strain == ctx.lastCall.strain;
    const bool noGoodNewSuit =
        theyHaveLastBid(ctx) || hcp < 16 || unbidSuitFiveOrGoodFour() == kNoStrain;

    // C1. Partner's raise of our minor with little of it, a balanced 11 or 12 (10 under
    // Acol) in a quiet auction: notrump.
    const bool shortInRaisedMinor =
        (ctx.lastBid.strain == kDiamondLetter && ctx.lastCall.strain == kDiamondLetter &&
         ctx.lastCallLength < 4) ||
        (ctx.lastBid.strain == kClubLetter && ctx.lastCall.strain == kClubLetter &&
         ctx.lastCallLength < 3);
    if (noSuitNamed && g.callLevel < '4' && ctx.quietAuction() &&
        ((hcp >= 11 && hcp <= 12) || (hcp == 10 && ourConvention("myACOLF"))) &&
        shortInRaisedMinor && isBalanced()) {
        if (g.callLevel == '1') setJumpShift(kNotrumpLetter);
        ctx.choose('1', kNotrumpLetter);
        return;
    }
    // C2. Partner's raise of our minor over their suit, no stopper in it and a flat hand
    // with values: cue-bid their suit, forcing to game.
    if (ctx.theyHaveBid() && ctx.theirStrain != ctx.callA.strain && noSuitNamed &&
        !checkTheirTransferOrBrozel(false) && g.callLevel < '4' && partnerRaisedMinor &&
        flatWithValues()) {
        setOurSideGameForcing(1);
        setOurSideFlagB();
        raiseConsultManualAlert();
        ctx.choose('1', ctx.theirStrain);
        return;
    }
    // C3. Their bid in call A's suit (a transfer), partner's two-level raise of our minor, a
    // balanced opening hand with their suit well guarded: 3NT.
    if (noSuitNamed && ctx.theyHaveBid() && ctx.theirStrain == ctx.callA.strain &&
        g.callLevel == '2' && partnerRaisedMinor && ctx.lastCallLength < 4 && hcp >= 13 &&
        noGoodNewSuit && checkTheirJacobyTransfer(true) && isBalanced()) {
        setJumpShift(kNotrumpLetter);
        ctx.choose('3', kNotrumpLetter);
        return;
    }
    if (noSuitNamed) {
        // C4. Partner's two-level raise of our minor, three of it and 16 combined: game in
        // the minor at the four level, a jump.
        if (g.callLevel == '2' && partnerRaisedMinor && ctx.lastCallLength >= 3 &&
            g.combinedPoints >= 16 && noGoodNewSuit) {
            raiseOurHighestSuitBid(ctx.lastCall.strain);
            setOurJumpBid();
            setOurSideFlagB();
            ctx.choose('4', ctx.lastCall.strain);
            return;
        }
        // C5. Their cue bid of call A's suit, partner's three-level minor, a balanced opening
        // hand with three of it: the minor. A blank call A is no suit of ours they bid: they
        // must have bid a suit.
        if (isMinorLetter(ctx.lastCall.strain) && hcp >= 13 && g.callLevel == '3' &&
            ctx.lastCallLength >= 3 && ctx.lastBid.strain == ctx.lastCall.strain &&
            isSuitLetter(ctx.theirBid.strain) && ctx.callA.strain == ctx.theirBid.strain &&
            ourMarkIsPartner() && isBalanced()) {
            raiseOurHighestSuitBid(ctx.lastCall.strain);
            ctx.choose('1', ctx.lastCall.strain);
            return;
        }
        // C6. Partner's raise of our minor, a five-card major of nine tricks and 13: a jump
        // in the major.
        if (g.callLevel < '3' && partnerRaisedMinor && g.bidderPoints >= 13 &&
            ctx.lastCallLength < 3 && ctx.longLength >= 5 && longestIsMajor(ctx) &&
            !theyHaveLastBid(ctx) && playingTricksLongSuit() + ctx.longLength >= 9) {
            setOurJumpBid();
            ctx.choose('3', ctx.longLetter);
            return;
        }
        // C7. Partner's raise of our minor and a flat hand with values: notrump, unless our
        // longest suit is their weak-held suit or their three-level suit is not well guarded.
        const bool theirSuitIsOurs = ctx.longLetter == ctx.theirBid.strain &&
                                     ourSeatMark() != kUnset &&
                                     workRank(ctx.longSuit, 1) < kTen;
        const bool unguardedAtThree = g.callLevel == '3' && theirHighestSuitBid() != kNoStrain &&
                                      !checkTheirJacobyTransfer(true);
        if (g.callLevel < '4' && partnerRaisedMinor && flatWithValues() && !theirSuitIsOurs &&
            !unguardedAtThree) {
            notrumpWithFlatHand(ctx);
            return;
        }
    }
    // C8. Jumps over partner's 1NT in a quiet auction.
    if (ctx.quietAuction() && jumpOverPartnersNotrump(ctx)) return;
    // C9. Partner's two-level major after our minor, under 13 combined and call A's suit
    // headed below the jack (Advanced, not Acol): notrump.
    if (g.levelAdvanced && isMajorLetter(ctx.ourHigh) && isMinorLetter(ctx.lastBid.strain) &&
        ctx.quietAuction() && g.callLevel == '2' && ctx.lastCall.level == '2' &&
        isMajorLetter(ctx.lastCall.strain) && g.combinedPoints < 13 &&
        callACard(ctx, 1) < kJack && !ourConvention("myACOLF")) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // C10 and C11.
    helpSuitPasses(ctx);
}

void rebidClosingRule(RebidRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.decided || ctx.callMade) return;
    // Partner's 2NT passed by his right-hand opponent: place call A's suit.
    if (!lastCallIs(ctx, '2', kNotrumpLetter) || !partnerRhoPassedSinceBid()) return;
    const char suit = ctx.callA.strain;
    std::int32_t length = 0;
    if (isSuitLetter(suit)) {
        g.curSuit = strainIndex(suit);
        length = currentSuitLengthAtDeal();
    }
    // Fewer than six: the suit a take-out answer would name, when there is one.
    if (length < 6) {
        if (takeoutDoubleResponse(suit, ctx.strain) != 0) ctx.chooseFirm(ctx.strain);
        return;
    }
    // Six or more: game in a major with 6 points (three below), five of a minor with 9 (four
    // below).
    const std::int32_t points = g.bidderPoints;
    char level = '3';
    if (isMinorLetter(suit)) {
        level = points >= 9 ? '5' : '4';
    } else if (points >= 6) {
        level = '4';
    }
    ctx.chooseFirm(level, suit);
}
