#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/closing_rules_context.h"
#include "engine/bidding/responder_rebid/fourth_call_tests.h"
#include "engine/bidding/responder_rebid/fourth_suit_forcing.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

bool hcpFrom(std::int32_t low, std::int32_t high) {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    return hcp >= low && hcp <= high;
}
// The opponents' suit is stopped (their transfer or Brozel suit considered).
bool theirSuitStopped() {
    return checkTheirTransferOrBrozel(true);
}
// The current bid is partner's, at the level given in the strain given.
bool partnersCurrentBid(char level, char strain) {
    return currentBidByPartner() && currentCallIs(level, strain);
}
// The longest suit's card k.
Rank longSuitCard(const ClosingRulesContext& ctx, std::int32_t k) {
    return workRank(ctx.longSuit, k);
}

// K30 to K36: game in notrump with the stoppers, the new five-card suit, and partner's 2NT
// or three-level raise (Advanced).
void stopperAndNewSuitRules(ClosingRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool partnerOpened = ourSeatMark() == partnerLetter();

    // K30. Partner opened our minor and raised it after their cue bid: 3NT with 16, the
    // suits stopped and a flat hand. When our call A went unrecorded (a passed hand's response
    // is not saved) and they never bid, the test of their cue bid holds between two blanks: the
    // rule then bids the same 3NT over partner's raise, the call a flat 16 makes there, for
    // which neither the situation block nor these closing rules has another rule; it is kept.
    if (ctx.open() && g.callLevel < '4' && isMinorLetter(ctx.ourHigh) &&
        ctx.ourHigh == ctx.lastCall.strain && ctx.ourHigh == ctx.lastBid.strain &&
        g.bidderHcp >= 16 && ctx.lastCallLength < 3 && ctx.callA.strain == ctx.theirBid.strain &&
        stoppedSuitCount(false) >= 3 && partnerOpened && isBalanced() &&
        (!ourSideVulnerable() || g.bidderHcp >= 19)) {
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        ctx.choose('3', kNotrumpLetter);
        return;
    }
    // K31. Partner's 1NT in a quiet auction, 11 and every suit stopped: 1NT.
    if (ctx.open() && g.callLevel == '1' && ctx.partnersOneNotrump() && g.bidderHcp >= 11 &&
        ctx.noLastBidOfTheirs() && stoppedSuitCount(true) >= 3 && stoppedSuitCount(false) >= 3 &&
        isBalanced()) {
        ctx.choose('1', kNotrumpLetter);
        return;
    }
    // K32. Partner's 1NT in competition, 10 and a 5-3-3-2 hand short in their suit: 3NT.
    if (ctx.open() && !ctx.noLastBidOfTheirs() && g.callLevel == '1' && ctx.partnersOneNotrump() &&
        g.bidderHcp >= 10 && notFive332() == 0 && lengthOf(ctx.theirBid.strain) <= 2) {
        ctx.choose('3', kNotrumpLetter);
        return;
    }
    // K33. With 16 combined, partner's suit twice and a short holding in it: a new five-card
    // suit, jumping when it ranks below the current bid. Without such a suit the rule does not
    // apply.
    const char fiveCardSuit = unbidFiveCardSuit();
    if (ctx.open() && g.combinedPoints >= 16 && ctx.ourHigh == kNoStrain && g.callLevel < '4' &&
        ctx.lastCallLength >= 1 && ctx.lastCallLength <= 2 && ctx.longLength < 7 &&
        ctx.lastBid.strain == ctx.lastCall.strain && ctx.callA.level > '1' &&
        ctx.theirBid.level > '1' && isSuitLetter(fiveCardSuit)) {
        if (fiveCardSuit < g.callStrain) {
            g.newBidLevel = static_cast<char>(g.callLevel + 2);
            setJumpShift(fiveCardSuit);
        }
        setOurSideFlagB();
        ctx.choose(fiveCardSuit);
        return;
    }
    // K34. Over their bid after our one-level call A, a long suit headed by the queen with the
    // ten second and at most one card of partner's suit: a six-card suit is bid again; with
    // five, another good suit (or the longer suit nobody has named) shows a strong hand. A
    // choice that finds no suit is no call, and the rules go on.
    if (ctx.open() && g.bidderHcp >= 10 && ctx.callA.level == '1' && !ctx.noLastBidOfTheirs() &&
        rhoIsPassedHand() && ctx.longLength >= 5 && ctx.longLetter != ctx.theirBid.strain &&
        g.callLevel < '3' && ctx.lastCall.strain < ctx.longLetter && ctx.lastCallLength < 2 &&
        longSuitCard(ctx, 1) >= kQueen && longSuitCard(ctx, 2) >= kTen &&
        !ourConvention("mySupportDbF")) {
        char suit = ctx.longLetter;
        if (ctx.longLength == 5) {
            suit = unbidSuitFiveOrGoodFour();
            if (suit == kNoStrain) suit = longerRemainingSuit(ctx.decided);
        }
        if (isSuitLetter(suit)) {
            if (ctx.longLength == 5) setOurSideFlagB();
            ctx.choose(suit);
            return;
        }
        ctx.decided = 0;
    }

    // K35. Partner opened, their bid was in call A's suit and our last bid a two-level minor:
    // over partner's 2NT, exactly 12 bids notrump (Advanced). A blank call A is no bid in
    // their suit: they must have bid a suit.
    if (ctx.open() && g.levelAdvanced && currentBidByPartner() && g.bidderHcp == 12 &&
        ctx.partnersTwoNotrump() && isSuitLetter(ctx.theirBid.strain) &&
        ctx.callA.strain == ctx.theirBid.strain && ctx.lastBid.level == '2' &&
        isMinorLetter(ctx.lastBid.strain) && partnerOpened) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // K36. Partner's three-level raise of our suit over their bid above two: our suit with
    // four cards and 7 (Advanced).
    if (ctx.open() && ctx.ourHigh != kNoStrain && ctx.ourHigh == ctx.lastCall.strain &&
        g.levelAdvanced && ctx.lastCall.level == '3' && g.callLevel < '4' &&
        ctx.lastBidLength >= 4 && g.bidderPoints >= 7 && !ctx.quietAuction() &&
        ourSeatMark() == kUnset && theirSavedCallA(static_cast<std::int32_t>(kCallLevel)) > '2') {
        ctx.chooseFirm(ctx.ourHigh);
        return;
    }
}

// K37 to K42: partner's 1NT (or 2NT) in a quiet auction where we opened nothing.
void quietNotrumpRules(ClosingRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool quietUnopened = ctx.quietAuction() && ourSeatMark() == kUnset;
    const bool overOneNotrump = ctx.ourHigh == kNoStrain && ctx.partnersOneNotrump();

    // K37. A good five-card major with 12: the major.
    if (ctx.open() && overOneNotrump && g.callLevel == '1' && g.bidderPoints >= 12 &&
        ctx.longLength >= 5 && isMajorLetter(ctx.longLetter) && longSuitCard(ctx, 2) >= kJack &&
        quietUnopened) {
        ctx.choose(ctx.longLetter);
        return;
    }
    // K38. A flat 11: notrump.
    if (ctx.open() && overOneNotrump && g.callLevel == '1' && g.bidderHcp >= 11 &&
        quietUnopened && isBalanced()) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // K39. Our suit named and partner's 2NT, a flat 9: notrump.
    if (ctx.open() && ctx.ourHigh != kNoStrain && ctx.partnersTwoNotrump() && g.callLevel == '2' &&
        g.bidderHcp >= 9 && quietUnopened && isBalanced()) {
        ctx.chooseFirm(kNotrumpLetter);
        return;
    }
    // K40. Acol, 10 to 12 without a long suit or a void and the suits stopped: notrump.
    if (ctx.open() && overOneNotrump && g.callLevel == '1' && hcpFrom(10, 12) && quietUnopened &&
        ctx.longLength < 6 && !hasVoid() && ourConvention("myACOLF") &&
        stoppedSuitCount(false) >= 3) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // K41. A good six-card suit with 8: the long suit.
    if (ctx.open() && overOneNotrump && g.callLevel == '1' && g.bidderPoints >= 8 &&
        quietUnopened && ctx.longLength >= 6 && longSuitCard(ctx, 2) >= kJack) {
        ctx.chooseFirm(ctx.longLetter);
        return;
    }
    // K42. A five-card minor below call A's suit, headed by the jack, 10 and the suits
    // stopped without a void: notrump.
    if (ctx.open() && overOneNotrump && ctx.longLength == 5 && isMinorLetter(ctx.longLetter) &&
        ctx.longLetter < ctx.callA.strain && g.callLevel == '1' && g.bidderHcp >= 10 &&
        quietUnopened && longSuitCard(ctx, 1) >= kJack && stoppedSuitCount(false) >= 3 &&
        !hasVoid()) {
        ctx.choose(kNotrumpLetter);
        return;
    }
}

// K43 to K49: new suits and notrump over their three-level bid or partner's 2NT, the long
// suit with a void, and notrump with their suit stopped.
void competitiveNotrumpRules(ClosingRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.ourHigh != kNoStrain) return;  // K43 to K49 need our side without a suit named
    const bool unopened = ourSeatMark() == kUnset;

    // K43. Partner repeated his suit over their three-level bid: a flat 12 names a new suit
    // above theirs.
    const char unbid = unbidSuitFiveOrGoodFour();
    if (ctx.open() && ctx.lastCall.strain == ctx.lastBid.strain && g.callLevel == '3' &&
        g.bidderPoints >= 12 && !ctx.quietAuction() && unopened && isBalanced() &&
        unbid > g.callStrain) {
        ctx.choose(unbid);
        return;
    }
    // K44. Partner's minor twice at the two level, a good six-card suit above the current bid
    // and a void: the long suit.
    if (ctx.open() && ctx.longLength >= 6 && ctx.longLetter > g.callStrain &&
        ctx.lastCall.strain == ctx.lastBid.strain && isMinorLetter(ctx.lastCall.strain) &&
        g.callLevel == '2' && g.bidderHcp >= 6 && ctx.quietAuction() && unopened &&
        longSuitCard(ctx, 2) >= kJack && hasVoid()) {
        ctx.chooseFirm(ctx.longLetter);
        return;
    }
    // K45. Partner's 2NT after their bid above our two-level call A, a flat 10 with their
    // suit stopped: notrump.
    if (ctx.open() && ctx.longLength < 6 && partnersCurrentBid('2', kNotrumpLetter) &&
        !ctx.quietAuction() && g.bidderHcp >= 10 && ctx.callA.strain < ctx.theirBid.strain &&
        unopened && ctx.callA.level == '2' && isBalanced() && theirSuitStopped()) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // K46. Partner opened and bid a minor at the three level after our 1NT in competition,
    // their suit stopped and no shortness: notrump.
    if (ctx.open() && currentBidByPartner() && g.callLevel == '3' && g.callStrain < 'h' &&
        ctx.theyHaveBid() && g.bidderHcp >= 8 && ctx.callA.level == '1' &&
        ctx.callA.strain == kNotrumpLetter && ourSeatMark() == partnerLetter() &&
        theirHighestSuitBid() != kNoStrain && checkTheirJacobyTransfer(false) && !hasVoid() &&
        !hasSingleton()) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // K47. Partner's one-level suit after our one-level suit, a five-card suit ranking below
    // his with 10: the long suit.
    if (ctx.open() && currentBidByPartner() && g.callLevel == '1' && isSuitLetter(g.callStrain) &&
        ctx.callA.level == '1' && isSuitLetter(ctx.callA.strain) && ctx.quietAuction() &&
        g.bidderHcp >= 10 && unopened && ctx.longLength >= 5 && ctx.lastCallLength < 4 &&
        ctx.longLetter < ctx.lastCall.strain) {
        ctx.choose(ctx.longLetter);
        return;
    }
    // K48 and K49. Their three-level bid after their single call, our last bid a short minor
    // and their suit stopped: notrump (K48 flat with 10; K49 partner's repeat, 12 HCP and 13
    // points, no void, partner not a passed hand).
    const bool threeOverShortMinor = isMinorLetter(ctx.lastBid.strain) && ctx.lastBidLength <= 3 &&
                                     theirSeatMark() != kUnset && g.callLevel == '3' &&
                                     g.callStrain != kNotrumpLetter && !ctx.noLastBidOfTheirs() &&
                                     theirSuitStopped() && theirStage() == 1;
    if (ctx.open() && threeOverShortMinor && isBalanced() && g.bidderHcp >= 10) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    if (ctx.open() && threeOverShortMinor && ctx.lastBid.strain == ctx.lastCall.strain &&
        !hasVoid() && g.bidderHcp >= 12 && g.bidderPoints >= 13 && !partnerIsPassedHand()) {
        ctx.choose(kNotrumpLetter);
        return;
    }
}

// K50 to K57: hearts beside a long major, our suit in competition, the long suit over 1NT,
// fourth suit forcing, notrump with 11 to 12, the raise to five of partner's minor and the
// last rule.
void lastClosingRules(ClosingRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool noSuitNamed = ctx.ourHigh == kNoStrain;
    const bool partnersRepeatedMinor =
        isMinorLetter(ctx.lastBid.strain) && ctx.lastBid.strain == ctx.lastCall.strain;

    // K50. Partner's minor twice, at most one card of it, a five-card major and 10: hearts.
    if (ctx.open() && noSuitNamed && partnersRepeatedMinor && ctx.lastBidLength <= 1 &&
        g.bidderHcp >= 10 && currentBidByPartner() && g.callLevel == '2' &&
        g.callStrain != kNotrumpLetter && ctx.noLastBidOfTheirs() && ctx.longLength >= 5 &&
        isMajorLetter(ctx.longLetter) && !partnerIsPassedHand() &&
        unbidSuitFiveOrGoodFour() == kHeartLetter) {
        ctx.choose(kHeartLetter);
        return;
    }
    // K51. Our suit named, partner's minor twice with four of it, their new suit in a
    // competitive auction when they are not vulnerable: our suit.
    if (ctx.open() && ctx.ourHigh != kNoStrain && partnersRepeatedMinor && ctx.lastBidLength >= 4 &&
        g.combinedPoints >= 12 && g.callLevel < '4' && g.callStrain != kNotrumpLetter &&
        ctx.theirBid.bidder != kUnset && ctx.theirBid.bidder != kDoubledMark &&
        ourSeatMark() == kUnset && !ctx.quietAuction() && ctx.theirStrain != ctx.theirBid.strain &&
        !theirSideVulnerable()) {
        ctx.choose(ctx.ourHigh);
        return;
    }
    // K52. Partner's 1NT over our one-level suit held short, a good six-card suit with 10:
    // the long suit.
    if (ctx.open() && noSuitNamed && ctx.lastBid.level == '1' && ctx.lastBidLength <= 2 &&
        g.bidderPoints >= 10 && currentCallIs('1', kNotrumpLetter) && ctx.noLastBidOfTheirs() &&
        ctx.longLength >= 6 && longSuitCard(ctx, 3) >= kNine &&
        ctx.callA.strain != ctx.longLetter && !partnerIsPassedHand()) {
        ctx.choose(ctx.longLetter);
        return;
    }
    // K53. Partner named a new suit in a quiet auction, 9 to 11 HCP and 11 points without a
    // fit: fourth suit forcing.
    if (ctx.open() && noSuitNamed && !isPassedHand() && g.bidderPoints >= 11 &&
        hcpFrom(9, 11) && ctx.lastCallLength < 4 && ctx.lastBid.strain != ctx.lastCall.strain &&
        currentBidByPartner() && !ctx.theyHaveBid() && unbidFourthSuit(false) != kNoStrain) {
        ctx.choose(showFourthSuitForcing());
        return;
    }
    // K54. Partner's new suit in a quiet auction at the one level, a five-card suit with the
    // jack or better second and 10 or 11 HCP: the long suit.
    if (ctx.open() && noSuitNamed && hcpFrom(10, 11) && ctx.lastBid.strain != ctx.lastCall.strain &&
        currentBidByPartner() && ctx.quietAuction() && ctx.longLength >= 5 && g.callLevel == '1' &&
        ctx.longLetter != ctx.callA.strain && longSuitCard(ctx, 2) >= kJack) {
        ctx.choose(ctx.longLetter);
        return;
    }
    // K55. Notrump with 11 to 12: (a) partner's 1NT over their bid, their suit stopped; (b)
    // partner's 2NT after our 1NT with a minor suit and the unbid suit stopped; (c) the same
    // 2NT with 7 to 12 and no longest suit.
    const bool noVoid = !hasVoid();
    const bool theirCallAUnset =
        theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) == kUnset;
    const bool ourOneNotrumpA = ctx.callA.level == '1' && ctx.callA.strain == kNotrumpLetter;
    const bool partnersTwoNotrumpNow = partnersCurrentBid('2', kNotrumpLetter);
    const bool caseA = ctx.longLength < 6 && partnersCurrentBid('1', kNotrumpLetter) &&
                       ctx.callA.level == '1' && hcpFrom(11, 12) &&
                       theirSeatMark() != kUnset && theirSuitStopped() && noVoid &&
                       theirCallAUnset;
    const bool caseB = ctx.longLength < 7 && isMinorLetter(ctx.longLetter) &&
                       ctx.noLastBidOfTheirs() && partnersTwoNotrumpNow && ourOneNotrumpA &&
                       hcpFrom(11, 12) && noVoid && theirCallAUnset && firstUnbidSuitStopped();
    const bool caseC = ctx.longSuit == 0 && ctx.noLastBidOfTheirs() && partnersTwoNotrumpNow &&
                       ourOneNotrumpA && hcpFrom(7, 12) && noVoid;
    if (ctx.open() && noSuitNamed && (caseA || caseB || caseC)) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // K56. Partner's four-level minor over their bid, four of it with a singleton and no void:
    // five of the minor.
    if (ctx.open() && !ctx.noLastBidOfTheirs() && ctx.longLength >= 5 && ctx.longLength <= 6 &&
        currentBidByPartner() && g.callLevel == '4' && g.callStrain != kNotrumpLetter &&
        ctx.lastCallLength >= 4 && ctx.callA.level == '1' && isSuitLetter(ctx.callA.strain) &&
        isMinorLetter(ctx.lastCall.strain) && g.combinedPoints >= 12 && !theirCallAUnset &&
        !anOpponentHasDoubled() && hasSingleton() && !hasVoid()) {
        raiseOurHighestSuitBid(ctx.lastCall.strain);
        ctx.chooseFirm(ctx.lastCall.strain);
        return;
    }
    // K57. Their two-level bid below hearts, 10 to 12, their suit and the unbid suit stopped:
    // notrump.
    if (ctx.open() && noSuitNamed && ctx.longLength <= 6 && theirSeatMark() != kUnset &&
        g.callStrain < kHeartLetter && g.callLevel == '2' && hcpFrom(10, 12) &&
        ctx.callA.strain != kNotrumpLetter && theirCallAUnset && firstUnbidSuitStopped() &&
        theirSuitStopped()) {
        ctx.choose(kNotrumpLetter);
        return;
    }
}

}  // namespace

void closingRulesLaterGroup(ClosingRulesContext& ctx) {
    stopperAndNewSuitRules(ctx);
    quietNotrumpRules(ctx);
    competitiveNotrumpRules(ctx);
    lastClosingRules(ctx);
}
