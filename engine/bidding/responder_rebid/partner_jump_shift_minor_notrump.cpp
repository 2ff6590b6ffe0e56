// After partner's jump shift into a minor and our notrump, with our first call at the one level
// and no game force: a passed hand that jump-shifted itself passes; a hand whose longest suit
// has six or more cards places it by strength and shape; a shorter hand shows a new suit, our
// major again or notrump by its values and stoppers. Every path ends with the call decided.
#include <cstdint>

#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/bidding/responder_rebid/partner_jump_shift_rules.h"
#include "engine/bidding/responder_rebid/partner_jump_shift_terms.h"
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
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

// The call is settled: the final rules keep it.
void mark() {
    sharedGlobal().bidDecidedFlag = 1;
}

bool acol() {
    return ourConvention("myACOLF");
}

// Five or more spades beside four or more hearts.
bool fiveSpadesFourHearts() {
    return workLength(kSpades) >= 5 && workLength(kHearts) >= 4;
}

// Fewer than three cards in the suit of the opponents' last bid.
bool shortInTheirSuit() {
    return workLength(theirLastBidStrainIndex()) < 3;
}

// Partner's 2NT, undisturbed: the quiet two level.
bool quietTwoLevel(const MainRulesContext& ctx) {
    return ctx.theirStrain == kUnset && ctx.lastCallLevel == '2' && sharedGlobal().callLevel == '2';
}

// M3a to M3g: a five-card major and values over partner's quiet 2NT; always chooses, settled.
void fiveCardMajorRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    mark();
    // M3a Five spades and four hearts: show the hearts.
    if (fiveSpadesFourHearts()) {
        ctx.choose(kHeartLetter);
        setOurSideFlagB();
        return;
    }
    // M3b Four of partner's minor (six clubs outside Acol) and the points: raise it.
    const bool raiseValues = acol() ? g.combinedPoints >= 8
                                    : g.combinedPoints >= 7 && (ctx.lastBidStrain != kClubLetter ||
                                                                ctx.lastBidSuitLength >= 6);
    if (ctx.lastBidSuitLength >= 4 && raiseValues) {
        ctx.raiseAndChoose(ctx.lastBidStrain);
        return;
    }
    // M3c A flat hand with a weak major, no ace and three suits stopped: notrump.
    if (g.bidderHcp >= 6 && g.bidderHcp <= 9 && longCard(ctx, 1) <= kNine && aceCount() == 0 &&
        kingCount() <= 1 && isBalanced() && stoppedSuitCount(false) == 3) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // M3d Balanced with two aces and 14 (15 in Acol): a jump to 4NT.
    if (isBalanced() && aceCount() >= 2 && g.bidderHcp >= (acol() ? 15 : 14)) {
        ctx.choose('4', kNotrumpLetter);
        setOurJumpBid();
        return;
    }
    // M3e Balanced, 8 at most, the unbid suit stopped: notrump.
    if (isBalanced() && g.bidderHcp <= 8 && firstUnbidSuitStopped()) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // M3f Acol, 13 and a new suit with the unbid suit stopped: show it, a jump shift with 16.
    const char newSuit = unbidSuitFiveOrGoodFour();
    if (g.bidderHcp >= 13 && firstUnbidSuitStopped() && acol() && newSuit != kNoStrain) {
        if (g.bidderHcp >= 16) {
            ctx.choose('4', newSuit);
            setJumpShift(newSuit);
        } else {
            ctx.choose(newSuit);
        }
        setOurSideFlagB();
        return;
    }
    // M3g Otherwise the major again: game as a jump shift with 15 and a good first suit.
    if (g.combinedPoints >= 15 && ctx.longSuitLetter == ctx.savedAStrain &&
        longCard(ctx, 2) >= kTen) {
        ctx.choose('4', ctx.longSuitLetter);
        setJumpShift(ctx.longSuitLetter);
        return;
    }
    ctx.choose(ctx.longSuitLetter);
}

// M1 to M3: the rules before the general ones; true when one chose.
bool firstRules(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // M1 Five hearts over partner's two-level call after our spades, 13 points: hearts.
    if (g.callLevel == '2' && ctx.savedAStrain == kSpadeLetter && workLength(kHearts) >= 5 &&
        g.combinedPoints >= 13) {
        ctx.choose('1', kHeartLetter);
        return true;
    }
    if (!quietTwoLevel(ctx)) return false;
    // M2 A new five-card suit with 16 (15, 14) points, an honour and 10 high-card points:
    // show it, at the six level with a void.
    const char newFive = unbidFiveCardSuit();
    if (ourRangeAtLeast(g.combinedPoints, 16, 15, 14) && (hasVoid() || !singletonHonourNotAce()) &&
        newFive != kNoStrain && newFive != ctx.savedAStrain &&
        (kingCount() >= 1 || queenCount() >= 1) && g.bidderHcp >= 10) {
        ctx.choose(hasVoid() ? '6' : '1', newFive);
        return true;
    }
    // M3 A five-card major with 8 (7, 6) high-card points.
    if (longMajor(ctx) && ctx.longLength == 5 && ourRangeAtLeast(g.bidderHcp, 8, 7, 6)) {
        fiveCardMajorRules(ctx);
        return true;
    }
    // L1 Five spades and four hearts after our hearts: spades, settled.
    if (g.callLevel == '2' && fiveSpadesFourHearts() && ctx.savedAStrain == kHeartLetter &&
        ourRangeAtLeast(g.bidderHcp, 9, 8, 7)) {
        ctx.choose(kSpadeLetter);
        setOurSideFlagB();
        mark();
        return true;
    }
    return false;
}

// L2 to L8: strength and stoppers; true when one chose.
bool notrumpAndSupportRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool quiet = ctx.theirStrain == kUnset;
    const bool partnersTwoNotrump = g.callLevel == '2' && g.callStrain == kNotrumpLetter;
    // L2 Balanced with 18 (15, 14) high-card points, undisturbed: 6NT.
    if (quiet && ourRangeAtLeast(g.bidderHcp, 18, 15, 14) && isBalanced()) {
        ctx.choose('6', kNotrumpLetter);
        return true;
    }
    // L3 Acol with the 12-14 notrump, 16 and no shortness over a two-level call: 4NT,
    // quantitative.
    if (g.callLevel == '2' && quiet && acol() && ourConvention("myT12_14") && g.bidderHcp >= 16 &&
        !hasVoid() && !hasSingleton()) {
        ctx.choose('4', kNotrumpLetter);
        setOurJumpBid();
        return true;
    }
    // L4 Partner's 2NT over our major, undisturbed, with 9 (8, 7): notrump with the other two
    // suits stopped and no four-card major beside, or the other major with four of each.
    if (g.callStrain == kNotrumpLetter && g.callLevel == '2' && isMajorLetter(ctx.savedAStrain) &&
        quiet && ourRangeAtLeast(g.bidderHcp, 9, 8, 7)) {
        if (workLength(kSpades) <= 4 && workLength(kHearts) <= 4 && isBalanced() &&
            bothOtherSuitsStopped()) {
            ctx.choose(kNotrumpLetter);
            mark();
            return true;
        }
        if (workLength(kSpades) >= 4 && workLength(kHearts) >= 4) {
            ctx.choose(otherMajorOf(ctx.savedAStrain));
            mark();
            return true;
        }
    }
    // L5 Partner's 2NT over their bid, four of his diamonds, short in their suit and two
    // aces: raise the diamonds.
    if (partnersTwoNotrump && g.callBidder == partnerLetter() &&
        ctx.lastBidStrain == kDiamondLetter && ctx.lastBidSuitLength >= 4 &&
        g.combinedPoints >= 12 && !quiet && shortInTheirSuit() && aceCount() >= 2) {
        ctx.raiseAndChoose(ctx.lastBidStrain);
        return true;
    }
    // L6 Acol, partner's 2NT, a long minor, 17 and two aces: ask for aces.
    if (longMinor(ctx) && ctx.highSuit == kNoStrain && partnersTwoNotrump &&
        g.callBidder == partnerLetter() && acol() && g.bidderHcp >= 17 && !hasVoid() &&
        aceCount() >= 2) {
        askAfterSuspending(ctx);
        return true;
    }
    // L7 9 (8, 7) high-card points, with their suit held when short of 10: 3NT, or a
    // quantitative 4NT in Acol with 14 balanced over partner's undisturbed 2NT. Settled.
    if (g.callLevel <= '3' && ourRangeAtLeast(g.bidderHcp, 9, 8, 7) &&
        (g.bidderHcp > 9 || quiet || shortInTheirSuit() || checkTheirTransferOrBrozel(true))) {
        if (acol() && g.bidderHcp >= 14 && partnersTwoNotrump && quiet && isBalanced()) {
            ctx.choose('4', kNotrumpLetter);
            setOurJumpBid();
        } else {
            ctx.choose('3', kNotrumpLetter);
        }
        mark();
        return true;
    }
    // L8 Our spades and five hearts beside, 10 points undisturbed: four hearts, settled.
    if (quiet && g.combinedPoints >= 10 && ctx.savedAStrain == kSpadeLetter &&
        firstOtherFiveCardSuit() == kHeartLetter) {
        ctx.choose('4', kHeartLetter);
        mark();
        return true;
    }
    return false;
}

// L9 to L11: the weaker hands.
void weakHandRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // L9 9 points that no rule placed: pass.
    if (g.bidderPoints >= 9) {
        decidePass(ctx.decided);
        return;
    }
    // L10 8 points without a void, or a flat hand below 3NT: notrump, settled.
    const bool flat = notFour333() == 0 || notFour432() == 0 ||
                      (notFive332() == 0 && (!g.levelAdvanced || longMinor(ctx)));
    if (g.callLevel <= '3' &&
        ((g.bidderPoints == 8 && !hasVoid()) || (!currentCallIs('3', kNotrumpLetter) && flat))) {
        ctx.choose(kNotrumpLetter);
        mark();
        return;
    }
    const bool fiveCardSuit = ctx.highSuit == kNoStrain && ctx.longLength == 5;
    // L11a A weak flat five-card suit over partner's 2NT: pass.
    if (fiveCardSuit && ctx.lastCallLevel == '2' && g.bidderHcp <= 5 && !hasVoid() &&
        !hasSingleton()) {
        decidePass(ctx.decided);
        return;
    }
    // L11b Five of partner's minor and a weak hand: raise it, settled.
    if (fiveCardSuit && ctx.longSuitLetter != ctx.savedAStrain && !isGameContract() &&
        ctx.lastCallLevel == '2' && partnerMadeJumpShift() && g.bidderHcp <= 5 &&
        ctx.lastBidSuitLength >= 5) {
        ctx.raiseAndChoose(ctx.lastBidStrain);
        mark();
        return;
    }
    // L11c A five-card suit: our first suit again, or the hearts beside five spades.
    if (fiveCardSuit && !isGameContract()) {
        if (fiveSpadesFourHearts()) {
            ctx.choose('1', kHeartLetter);
            setOurSideFlagB();
        } else {
            ctx.choose('1', ctx.savedAStrain);
        }
        mark();
        return;
    }
    // L11d, e The best other suit: a minor is passed when short of values for it over
    // partner's 2NT, or at the three level; otherwise bid at the cheapest level, settled.
    // With no suit to name nothing more is chosen.
    const bool weakOverTwoNotrump =
        ctx.lastCallLevel == '2' && ctx.lastBidStrain <= 'g' && ctx.lastBidSuitLength <= 4 &&
        (g.bidderHcp <= 5 || (g.bidderHcp >= 6 && g.bidderHcp <= 7 && acol()));
    if (!takeoutDoubleResponse(ctx.savedAStrain, ctx.strainToBid)) return;
    if (ctx.strainToBid < kHeartLetter && (weakOverTwoNotrump || ctx.lastCallLevel == '3')) {
        ctx.strainToBid = kNoStrain;
        decidePass(ctx.decided);
        return;
    }
    ctx.choose('1', ctx.strainToBid);
    mark();
}

// H1 to H5: a long suit with moderate values below the four level; always chooses.
void moderateLongSuitRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // H1 A long major, no suit of theirs, 17 (14, 13): game, or a slam in a good seven-card
    // suit with 10 high-card points and shortness.
    if (longMajor(ctx) && theirHighestSuitBid() == kNoStrain &&
        ourRangeAtLeast(g.combinedPoints, 17, 14, 13)) {
        const bool goodTop = (longCard(ctx, 1) == kAce && longCard(ctx, 2) >= kTen) ||
                             (longCard(ctx, 1) == kKing && longCard(ctx, 2) == kQueen);
        const bool slam =
            ctx.longLength >= 7 && goodTop && g.bidderHcp >= 10 && (hasSingleton() || hasVoid());
        ctx.choose(slam ? '6' : '5', ctx.longSuitLetter);
        return;
    }
    if (longMinor(ctx)) {
        // H2 Partner's minor is our long suit, no suit of theirs, 9 (6, 5): raise it, to five
        // with 13 (10, 9). Settled.
        if (ctx.longSuitLetter == ctx.lastBidStrain && theirHighestSuitBid() == kNoStrain &&
            ourRangeAtLeast(g.combinedPoints, 9, 6, 5)) {
            ctx.raiseAndChoose(ourRangeAtLeast(g.combinedPoints, 13, 10, 9) ? '5' : '1',
                               ctx.lastBidStrain);
            mark();
            return;
        }
        // H3 Our own ace-headed minor over partner's undisturbed 2NT, 10 and playing strength:
        // bid it.
        if (ctx.highSuit == kNoStrain && ctx.theirBidSeat == kUnset && ctx.lastBidSuitLength <= 2 &&
            partnerMadeJumpShift() && ctx.lastCallLevel == '2' && g.bidderHcp >= 10 && !hasVoid() &&
            (longSuitTricks(ctx) >= 10 || longCard(ctx, 4) >= kNine) && longCard(ctx, 1) == kAce) {
            ctx.choose(ctx.longSuitLetter);
            return;
        }
        // H4 A six-card minor: 3NT with 10 (7, 6) and no shortness, or weak without a void over
        // partner's 2NT; otherwise the minor. Settled.
        if ((ourRangeAtLeast(g.bidderHcp, 10, 7, 6) && !hasVoid() && !hasSingleton()) ||
            (ctx.lastCallLevel == '2' && g.bidderHcp <= 6 && !hasVoid())) {
            ctx.choose('3', kNotrumpLetter);
        } else {
            ctx.choose('1', ctx.longSuitLetter);
        }
        mark();
        return;
    }
    // H5 A long major: game with 10, or weak with the king second, or 10-11 points with a
    // good six-card suit over partner's undisturbed 2NT; otherwise the major. Settled except
    // the strong game.
    if (g.bidderHcp >= 10) {
        ctx.choose('4', ctx.longSuitLetter);
        return;
    }
    const bool game =
        (g.bidderHcp <= 7 && longCard(ctx, 2) == kKing) ||
        (ctx.lastCallLevel == '2' && ctx.theirBidSeat == kUnset && g.combinedPoints >= 10 &&
         g.combinedPoints <= 11 && ctx.longLength == 6 && longCard(ctx, 2) >= kTen);
    ctx.choose(game ? '4' : '1', ctx.longSuitLetter);
    mark();
}

// H6 to H16: the other long-suit hands, first match wins.
void strongLongSuitRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool partnersMinorOurs = ctx.lastBidStrain <= kDiamondLetter &&
                                   ctx.lastCallLevel == '2' &&
                                   ctx.longSuitLetter == ctx.lastBidStrain;
    // H6 Partner's minor is our long suit, 13 (10, 9) and shortness: 4C, the slam conventions
    // set aside.
    if (partnersMinorOurs && ourRangeAtLeast(g.bidderHcp, 13, 10, 9) &&
        (hasVoid() || hasSingleton())) {
        ctx.choose('4', kClubLetter);
        raiseOurHighestSuitBid(ctx.lastBidStrain);
        suspendConventionSwitches();
        return;
    }
    // H7 Partner's minor is our long suit, points inside our notrump range's window: five
    // of it.
    const std::int32_t points = g.bidderPoints;
    if (partnersMinorOurs && ((points >= 13 && points <= 17 && ourConvention("myT12_14")) ||
                              (points >= 10 && points <= 14 && ourConvention("myT15_17")) ||
                              (points >= 9 && points <= 13 && ourConvention("myT16_18")))) {
        ctx.raiseAndChoose('5', ctx.lastBidStrain);
        return;
    }
    // H8 A long major over partner's 2NT with a void or 15: a new major of five outside Acol,
    // else game in ours (a jump shift over a two-level call).
    const char newFive = unbidFiveCardSuit();
    if (g.callLevel <= '2' && ctx.lastCallLevel == '2' && longMajor(ctx) &&
        (hasVoid() || g.bidderHcp >= 15)) {
        if (twoSuiterBidSuit() != '0' && isMajorLetter(newFive) && !acol() &&
            g.combinedPoints >= 10) {
            ctx.choose(newFive);
            setOurSideFlagB();
        } else {
            ctx.choose('4', ctx.longSuitLetter);
            if (g.callLevel == '2') setJumpShift(ctx.longSuitLetter);
        }
        return;
    }
    // H9 A weak seven-card minor over partner's 2NT: the minor, settled.
    if (longMinor(ctx) && ctx.longLength >= 7 && ctx.lastCallLevel == '2' && g.bidderHcp <= 6) {
        ctx.choose('1', ctx.longSuitLetter);
        mark();
        return;
    }
    // H10 A minor or a six-card suit, 10 (7, 6) and no shortness: 3NT.
    if (g.callLevel <= '3' && (longMinor(ctx) || ctx.longLength == 6) &&
        ourRangeAtLeast(points, 10, 7, 6) && !hasVoid() && !hasSingleton()) {
        ctx.choose('3', kNotrumpLetter);
        return;
    }
    const bool quietOverTwoNotrump =
        ctx.highSuit == kNoStrain && ctx.theirStrain == kUnset && ctx.lastCallLevel == '2';
    // H11 Our major first, a solid six-card suit and 21: a slam in it.
    if (ctx.savedAStrain != kNotrumpLetter && isMajorLetter(ctx.savedAStrain) &&
        quietOverTwoNotrump && ctx.longLength == 6 && ctx.lastBidStrain <= 'g' &&
        g.combinedPoints >= 21 &&
        (longCard(ctx, 4) == kJack || (longCard(ctx, 3) == kQueen && longCard(ctx, 5) == kNine))) {
        ctx.choose('6', ctx.longSuitLetter);
        return;
    }
    // H12 Another five-card suit and 10: show it.
    const char otherFive = firstOtherFiveCardSuit();
    if (quietOverTwoNotrump && points >= 10 && otherFive != '0') {
        ctx.choose(otherFive);
        return;
    }
    // H13 A seven-card major with playing strength and the aces: ask for aces, the major
    // agreed.
    const std::int32_t aces = aceCount();
    const bool kingInLongSuit = longCard(ctx, 1) == kKing || longCard(ctx, 2) == kKing;
    if (g.callLevel <= '3' && longMajor(ctx) && ctx.longLength >= 7 && quietOverTwoNotrump &&
        longSuitTricks(ctx) >= 11 && points >= 10 && otherFive == '0' &&
        (aces >= 2 || (aces == 1 && kingInLongSuit))) {
        askAfterSuspending(ctx);
        raiseOurHighestSuitBid(ctx.longSuitLetter);
        return;
    }
    // H14 A long major over a two-level call: game when weak over partner's 2NT; the ace ask
    // with 14, two aces and good shortness; else three of the major.
    if (g.callLevel <= '2' && longMajor(ctx)) {
        const bool shortness =
            hasVoid() || (hasSingleton() && (!singletonHonourNotAce() || g.combinedPoints >= 19));
        if (g.combinedPoints <= 13 && ctx.lastCallLevel == '2') {
            ctx.choose('4', ctx.longSuitLetter);
        } else if (g.bidderHcp >= 14 && ctx.theirStrain == kUnset && ctx.lastCallLevel == '2' &&
                   partnerMadeJumpShift() && longSuitTricks(ctx) >= 8 && aces >= 2 && shortness) {
            askAfterSuspending(ctx);
        } else {
            ctx.choose('3', ctx.longSuitLetter);
        }
        return;
    }
    // H15 A long minor without a void, weak at the top with 10 or below the queen third with
    // 9 high-card points: notrump.
    if (quietOverTwoNotrump && longMinor(ctx) && !hasVoid() &&
        ((longCard(ctx, 1) < kKing && points >= 10) ||
         (ctx.longLength <= 7 && longCard(ctx, 3) < kQueen && g.bidderHcp >= 9))) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // H16 Otherwise pass.
    decidePass(ctx.decided);
}

// The hand with a long suit of six or more: moderate values below the four level first.
void longSuitRules(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel <= '3' && g.combinedPoints <= 14 && (longMajor(ctx) || ctx.longLength == 6) &&
        ourRangeAtLeast(g.combinedPoints, 10, 7, 6)) {
        moderateLongSuitRules(ctx);
        return;
    }
    strongLongSuitRules(ctx);
}

}  // namespace

void partnerJumpShiftMinorNotrumpBranch(MainRulesContext& ctx) {
    // M0 A passed hand that jump-shifted itself: pass.
    if (isPassedHand() && madeJumpShift()) {
        decidePass(ctx.decided);
    } else if (ctx.longLength >= 6) {
        longSuitRules(ctx);
    } else if (!firstRules(ctx) && !notrumpAndSupportRules(ctx)) {
        weakHandRules(ctx);
    }
    ctx.decided = 1;
}
