// The continuations after our jump shift while the side is game forcing: a raise of partner's
// new suit, spade preference under Herbert, our long suit (to slam with the values), the ace
// asks, the pass or our long suit over partner's 3NT, and the slam try below game.

#include <cstdint>

#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_group_terms.h"
#include "engine/bidding/responder_rebid/game_forcing_terms.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"

namespace {

// R3 i and j: enough aces for the ask beside a long suit: two, or one outside clubs with the
// king first or second in the long suit.
bool acesBesideLongSuit(const MainRulesContext& ctx) {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && ctx.longSuit != kClubs && kingFirstOrSecond(ctx.longSuit));
}

// Partner's last call names a suit or notrump. A pass on record names none: its length (-1)
// fails every length test of these continuations, a "short" one too.
bool lastCallHasLength(const MainRulesContext& ctx) {
    return ctx.lastCallSuitLength >= 0;
}

// R3 c and d: no suit agreed, both of partner's suits short, our long minor and the unbid suit
// stopped.
bool longMinorShortInPartnersSuits(const MainRulesContext& ctx) {
    return ctx.highSuit == kNoStrain && newStrainByPartner(ctx) && lastCallHasLength(ctx) &&
           ctx.lastCallSuitLength <= 2 && ctx.lastBidSuitLength <= 2 && longSuitIsMinor(ctx) &&
           firstUnbidSuitStopped();
}

// R3: our long suit after our jump shift, at the level its table gives; always decides.
void longSuitAfterJumpShift(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const Rank third = workRank(ctx.longSuit, 3);
    ctx.strainToBid = ctx.savedAStrain;
    // a, b: a suit agreed and the values for a grand or a small slam.
    if (ctx.highSuit != kNoStrain && g.combinedPoints >= 27)
        return ctx.choose('7', ctx.savedAStrain);
    if (ctx.highSuit != kNoStrain && g.combinedPoints >= 22)
        return ctx.choose('6', ctx.savedAStrain);
    // c: a solid long minor (the queen third, the ten or better fourth) and 19 points: six.
    if (longMinorShortInPartnersSuits(ctx) && g.bidderPoints >= 19 && g.callLevel <= '4' &&
        third == kQueen && workRank(ctx.longSuit, 4) >= kTen) {
        return ctx.choose('6', ctx.savedAStrain);
    }
    // d: a six-card minor, partner's suits short, low in the auction: notrump.
    if (longMinorShortInPartnersSuits(ctx) && g.callLevel <= '3' && ctx.longLength <= 6) {
        return ctx.choose(kNotrumpLetter);
    }
    // e: Advanced, after our four-level minor and partner's notrump, with the aces: six.
    if (g.levelAdvanced && ctx.lastBidStrain == kNotrumpLetter &&
        ctx.highSuit == ctx.savedAStrain && ourSideFlagF() && ctx.savedALevel == '4' &&
        ctx.savedAStrain <= kDiamondLetter &&
        (aces >= 3 || (aces == 2 && workRank(partnerLastCallStrainIndex(), 1) != kAce))) {
        return ctx.choose('6', ctx.savedAStrain);
    }
    // f: partner's three-level notrump over our clubs: the ace ask, the notrump auction and
    // the slam conventions set aside.
    if (ctx.lastCallStrain == kNotrumpLetter && ctx.savedAStrain == kClubLetter &&
        g.callLevel == '3') {
        suspendConventionSwitches();
        clearOurSideFlagC();
        return askForAces(ctx);
    }
    // g: a strong seven-card suit over partner's low notrump: a new five-card or good
    // four-card suit.
    const char newSuit = unbidSuitFiveOrGoodFour();
    if (ctx.lastCallStrain == kNotrumpLetter && ctx.longLength >= 7 && third == kQueen &&
        g.combinedPoints >= 19 && g.callLevel <= '3' && ctx.theirStrain == kUnset &&
        newSuit != kNoStrain) {
        ctx.choose(newSuit);
        setOurSideFlagB();
        return;
    }
    // h: over partner's notrump, or with a suit agreed: our suit at the cheapest level.
    if (ctx.lastCallStrain == kNotrumpLetter || ctx.highSuit != kNoStrain) {
        return ctx.choose('1', ctx.savedAStrain);
    }
    // i: after our one-level bid, a solid seven-card suit, the aces and 20 points (17 with a
    // good singleton): partner's suit agreed, the ace ask.
    if (ctx.lastBidLevel == '1' && ctx.lastBidStrain != kNotrumpLetter && g.callLevel <= '4' &&
        ctx.longLength >= 7 && !hasVoid() && third == kQueen && !sideCueBidMade() &&
        (g.bidderHcp >= 20 || (g.bidderHcp >= 17 && usefulSingleton())) &&
        acesBesideLongSuit(ctx)) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        return askForAces(ctx);
    }
    // j: Acol with Herbert, after our two-level major, partner's four-level call: the same.
    if (ctx.lastBidLevel == '2' && isMajorLetter(ctx.lastBidStrain) && g.callLevel == '4' &&
        ctx.longLength <= 7 && !hasVoid() && ctx.lastCallSuitLength >= 1 && !sideCueBidMade() &&
        g.combinedPoints >= 19 && usefulSingleton() && aces >= 2 && ourConvention("myACOLF") &&
        ourConvention("myHerbF")) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        return askForAces(ctx);
    }
    // k: our suit at the cheapest level.
    ctx.choose('1', ctx.savedAStrain);
}

// R9 2: the strain of the slam try: our last bid with equal or better support, partner's
// minor over our major, notrump with a flat 17 (16 in Acol), else partner's last call with
// support; 'b' when none fits.
char slamTryStrain(const MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool acol = ourConvention("myACOLF");
    const Rank top = workRank(g.curSuit, 1);
    // Three cards support a major unless Acol's ten-high, a minor from the jack up.
    const auto supports = [&](std::int32_t length) {
        if (length >= 4) return true;
        if (length != 3) return false;
        if (isMajorLetter(ctx.lastCallStrain)) return !(acol && top <= kTen);
        return isMinorLetter(ctx.lastCallStrain) && top >= kJack;
    };
    // a: equal length in our last bid and partner's last call.
    if (ctx.lastBidSuitLength == ctx.lastCallSuitLength && supports(ctx.lastBidSuitLength)) {
        return ctx.lastBidStrain;
    }
    if (ctx.lastBidStrain >= kHeartLetter) {
        // b: one more card in partner's minor than in our major: our major.
        if (ctx.lastBidSuitLength + 1 == ctx.lastCallSuitLength &&
            (g.curSuit == kClubs || g.curSuit == kDiamonds)) {
            return ctx.lastBidStrain;
        }
    } else if (g.callLevel <= '3' && lastCallHasLength(ctx) && ctx.lastCallSuitLength <= 3 &&
               !shortSomewhere() && ((g.bidderHcp == 17 && !acol) || (g.bidderHcp <= 16 && acol))) {
        // c: a flat hand without a fit, low in the auction: notrump.
        return kNotrumpLetter;
    }
    // d: partner's last call with support.
    return supports(ctx.lastCallSuitLength) ? ctx.lastCallStrain : kNoStrain;
}

}  // namespace

bool jumpShiftContinuations(MainRulesContext& ctx) {
    if (ctx.decided) return true;
    const AGlobal& g = sharedGlobal();
    const bool jumpShift = madeJumpShift();
    const bool game = isGameContract();
    const bool partnersThreeNotrump = g.callLevel == '3' && g.callStrain == kNotrumpLetter;
    // R1 After our jump shift, four cards of partner's new suit beside partner's mark: raise.
    if (ctx.highSuit == kNoStrain && newStrainByPartner(ctx) &&
        ctx.lastCallStrain != kNotrumpLetter && ctx.lastCallSuitLength >= 4 && jumpShift &&
        (ctx.longLength <= 6 || (longSuitIsMinor(ctx) && isMajorLetter(ctx.lastCallStrain))) &&
        !game && ourSeatMark() == partnerLetter()) {
        ctx.raiseAndChoose(ctx.lastCallStrain);
        return true;
    }
    // R2 Herbert: back to our spades with as many as partner's suit holds less one.
    if (ctx.lastBidStrain == kSpadeLetter && ctx.lastCallStrain != kSpadeLetter &&
        ctx.lastCallStrain != kNotrumpLetter && ctx.lastCallSeat == ctx.lastBidSeat &&
        ctx.theirStrain == kUnset && ctx.longLength <= 6 && lengthOf(kSpadeLetter) >= 1 &&
        lastCallHasLength(ctx) && ctx.lastBidSuitLength + 1 >= ctx.lastCallSuitLength &&
        jumpShift && !game && ourConvention("myHerbF")) {
        ctx.raiseAndChoose(kSpadeLetter);
        return true;
    }
    // R3 Our long suit after our jump shift, below game or with 17 points.
    if (jumpShift && ctx.longLength >= 6 && (g.bidderPoints >= 17 || !game)) {
        longSuitAfterJumpShift(ctx);
        return true;
    }
    // R4 Advanced: 21 points with support for our major (or notrump) after partner's
    // notrump: our suit agreed, the ace ask.
    if (g.levelAdvanced && ctx.lastBidStrain >= kHeartLetter && longSuitIsMinor(ctx) &&
        ctx.longLength <= 5 && jumpShift && g.bidderPoints >= 21 && ctx.lastBidSuitLength >= 3 &&
        workRank(ctx.savedAStrainIndex, 4) != kJack && ctx.highSuit == kNoStrain &&
        ctx.lastCallStrain == kNotrumpLetter && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.lastBidStrain);
        askForAces(ctx);
        return true;
    }
    // R5 The queen third in our first suit, no side four-card suit with an honour, 18 points:
    // the ace ask.
    if (jumpShift && firstSideSuitWithHonour() == kNoStrain && g.bidderPoints >= 18 &&
        workRank(ctx.savedAStrainIndex, 3) == kQueen &&
        (ctx.highSuit != kNoStrain || ctx.lastCallStrain == kNotrumpLetter) && !slamAskUnsafe()) {
        askForAces(ctx);
        return true;
    }
    // R6 A seven-card suit and 19 points: the ace ask.
    if (jumpShift && ctx.sevenCardSuit != '0' && g.bidderPoints >= 19 && !slamAskUnsafe()) {
        askForAces(ctx);
        return true;
    }
    // R7 Over partner's 3NT, a seven-card suit: bid it.
    if (jumpShift && partnersThreeNotrump && ctx.sevenCardSuit != '0') {
        ctx.raiseAndChoose('1', ctx.sevenCardSuit);
        return true;
    }
    // R8 Over partner's 3NT, 18 points or fewer: pass.
    if (jumpShift && partnersThreeNotrump && g.bidderPoints <= 18) {
        decidePass(ctx.decided);
        return true;
    }
    // R9 Below game after our jump shift: the ace ask with a flat 21 and every suit stopped,
    // else the slam try in the strain the fit gives.
    if (jumpShift && !game) {
        if (ctx.longLength <= 4 && isBalanced() && g.bidderPoints >= 21 &&
            stoppedSuitCount(true) == 4 && !slamAskUnsafe()) {
            askForAces(ctx);
            return true;
        }
        const char strain = slamTryStrain(ctx);
        if (strain != kNoStrain) {
            ctx.strainToBid = strain;
            fourthCallSlamTryRules(ctx.strainToBid, ctx.decided);
        }
        return true;
    }
    return false;
}
