// No suit agreed and the opponents silent, mostly after our two-over-one: our own long suit
// (to game when it plays), the fourth suit, a new suit above partner's, notrump at the level
// the values ask, or a slam move.

#include <cstdint>

#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/game_forcing_terms.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"

namespace {

// Partner's last call is 1NT.
bool partnersOneNotrump(const MainRulesContext& ctx) {
    return partnersNotrumpAt(ctx, '1');
}

// Short in both of partner's suits: two cards or fewer of our last bid's suit, three or fewer
// of partner's (four of a minor bid at the three level or higher).
bool shortFit(const MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return newStrainByPartner(ctx) && ctx.lastBidSuitLength <= 2 &&
           (ctx.lastCallSuitLength <= 3 || (ctx.lastCallSuitLength == 4 && g.callLevel >= '3' &&
                                            isMinorLetter(ctx.lastCallStrain)));
}

// Our last bid and partner's call short in our hand, our long suit the thing to show.
bool shortInBothSuits(const MainRulesContext& ctx) {
    return newStrainByPartner(ctx) && ctx.lastBidSuitLength <= 2 && ctx.lastCallSuitLength <= 3;
}

// R1's level for our long major: game as a jump when it plays (Acol over partner's two- or
// three-level call; game forcing with a seven-card suit and few tricks), else the cheapest.
char ownMajorLevel(const MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t tricks = longSuitTricks(ctx);
    const bool jumpToGame = ctx.gameForcing
                                ? ctx.lastCallSuitLength <= 2 && ctx.longLength >= 7 && tricks <= 9
                                : (g.callLevel == '2' || g.callLevel == '3') && tricks >= 10 &&
                                      ourConvention("myACOLF");
    if (!jumpToGame) return '1';
    setOurJumpBid();
    return '4';
}

// R8: 6NT with 23, three aces, three kings and a void in our own suit, or Advanced with a flat
// 19, two aces and every suit stopped over partner's 2NT.
bool sixNotrump(const MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || !ctx.gameForcing || g.callLevel != '2' || !ctx.twoOverOne) {
        return false;
    }
    const std::int32_t aces = aceCount();
    return (g.bidderHcp >= 23 && ctx.longLength <= 7 && shortInBothSuits(ctx) &&
            suitWithLength(0) == ctx.lastBidStrain && aces == 3 && kingCount() == 3) ||
           (ctx.theirBidSeat == kUnset && g.callStrain == kNotrumpLetter && g.bidderHcp >= 19 &&
            isBalanced() && aces >= 2 && stoppedSuitCount(true) == 4);
}

// R11: our long suit at the first level of its table that applies.
void longSuitAtGameOrSlam(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // a: 23 combined, three aces and a void in our own suit: six.
    if (g.combinedPoints >= 23 && aceCount() == 3 && suitWithLength(0) == ctx.lastBidStrain) {
        ctx.choose('6', ctx.longSuitLetter);
        return;
    }
    // b, c: not game forcing: game in a major as a jump, five of a minor.
    if (!ctx.gameForcing) {
        if (longSuitIsMajor(ctx)) {
            setOurJumpBid();
            ctx.choose('4', ctx.longSuitLetter);
        } else {
            ctx.choose('5', ctx.longSuitLetter);
        }
        return;
    }
    // d: a strong seven-card minor (the ten fifth), partner's notrump, flat, the unbid suit
    // stopped: 6NT.
    if (g.bidderHcp >= 20 && ctx.longLength >= 7 && longSuitIsMinor(ctx) &&
        workRank(ctx.longSuit, 5) == kTen && ctx.lastCallStrain == kNotrumpLetter &&
        !shortSomewhere() && firstUnbidSuitStopped()) {
        ctx.choose('6', kNotrumpLetter);
        return;
    }
    // e: the long suit at the level already held.
    ctx.choose(ctx.longSuitLetter);
}

}  // namespace

void ownSuitWithoutFitGroup(MainRulesContext& ctx) {
    if (ctx.decided || ctx.highSuit != kNoStrain || ctx.theirStrain != kUnset) return;
    const AGlobal& g = sharedGlobal();
    const bool gameForcing = ctx.gameForcing != 0;
    const bool twoOverOne = ctx.twoOverOne != 0;
    const bool flat = !shortSomewhere();
    const bool afterOneNotrump = partnersOneNotrump(ctx);
    const char newSuit = unbidSuitFiveOrGoodFour();
    // R1 Our own six-card major above partner's suit, 10 to 19 points: bid it.
    if (g.callLevel <= '3' && twoOverOne && g.bidderHcp >= 10 && g.bidderHcp <= 19 &&
        ctx.longLength >= 6 && shortInBothSuits(ctx) && !afterOneNotrump && longSuitIsMajor(ctx) &&
        ctx.longSuitLetter > ctx.lastCallStrain) {
        ctx.choose(ownMajorLevel(ctx), ctx.longSuitLetter);
        return;
    }
    // R2 Game forcing, a doubleton in our major and three of partner's major, a stopper to
    // show: the fourth suit.
    if (gameForcing && g.callLevel <= '3' && twoOverOne && g.combinedPoints >= 19 &&
        newStrainByPartner(ctx) && ctx.lastBidSuitLength == 2 && ctx.lastCallSuitLength == 3 &&
        isMajorLetter(ctx.lastCallStrain) && firstUnbidSuitWithStopper() != '0' &&
        ctx.lastBidStrain >= kHeartLetter && unbidFourthSuit(ctx.jumpShifted) != kNoStrain) {
        bidFourthSuit(ctx);
        if (ctx.decided) return;
    }
    // R3 Advanced: a flat 18 with a five-card suit, short in partner's suits: the fourth suit.
    if (g.levelAdvanced && g.bidderHcp >= 18 && g.callLevel <= '2' && twoOverOne &&
        shortInBothSuits(ctx) && ctx.longLength >= 5 && flat &&
        ctx.lastCallStrain != kNotrumpLetter && unbidFourthSuit(ctx.jumpShifted) != kNoStrain) {
        bidFourthSuit(ctx);
        if (ctx.decided) return;
    }
    // R4 A seven-card suit above partner's with the tricks for game: four of it, as a jump.
    if (gameForcing && g.callLevel <= '3' && twoOverOne && g.bidderHcp >= 16 &&
        ctx.longLength >= 7 && longSuitTricks(ctx) >= 11 && !afterOneNotrump &&
        shortInBothSuits(ctx) && ctx.longSuitLetter > ctx.lastCallStrain) {
        setOurJumpBid();
        ctx.choose('4', ctx.longSuitLetter);
        return;
    }
    // R5 A flat hand short in partner's suits, the unbid suit stopped: a new suit above
    // partner's.
    if (gameForcing && g.callLevel <= '3' && twoOverOne && g.combinedPoints >= 15 &&
        g.bidderHcp <= 19 && flat && shortFit(ctx) && !afterOneNotrump && firstUnbidSuitStopped() &&
        isSuitLetter(newSuit) && newSuit > ctx.lastCallStrain) {
        ctx.choose(newSuit);
        setOurSideFlagB();
        return;
    }
    // R6 Over partner's 2NT, a flat 14 or fewer with a five-card minor headed by the jack
    // second: the minor.
    if (gameForcing && g.callLevel == '2' && twoOverOne && g.bidderHcp <= 14 && flat &&
        newStrainByPartner(ctx) && ctx.lastBidSuitLength <= 2 && partnersNotrumpAt(ctx, '2') &&
        ctx.longLength >= 5 && longSuitIsMinor(ctx) && workRank(ctx.longSuit, 2) >= kJack &&
        ctx.lastBidStrain >= kHeartLetter) {
        ctx.choose(ctx.longSuitLetter);
        return;
    }
    // R7 A weak flat hand with a seven-card suit that plays: the long suit.
    if (gameForcing && g.callLevel <= '3' && twoOverOne && g.bidderHcp <= 12 && flat &&
        shortFit(ctx) && ctx.longLength >= 7 && longSuitTricks(ctx) >= 10 && !afterOneNotrump) {
        ctx.choose(ctx.longSuitLetter);
        return;
    }
    // R8 6NT.
    if (sixNotrump(ctx)) {
        ctx.choose('6', kNotrumpLetter);
        return;
    }
    // R9 After our minor, partner's 2NT, 16 points: a new suit above our minor.
    const bool strongEnough = gameForcing || g.bidderHcp >= 17;
    if (strongEnough && g.callLevel == '2' && g.callStrain == kNotrumpLetter && twoOverOne &&
        g.bidderHcp >= 16 && ctx.longLength <= 7 && ctx.lastBidSuitLength <= 2 &&
        ctx.savedAStrain <= 'g' && isSuitLetter(newSuit) && newSuit > ctx.savedAStrain) {
        ctx.choose(newSuit);
        setOurSideFlagB();
        return;
    }
    // R10 A seven-card suit with twelve tricks' worth, two aces and 20 points: partner's
    // suit agreed, the ace ask.
    if (strongEnough && g.callLevel == '2' && twoOverOne && g.bidderPoints >= 20 &&
        ctx.longLength >= 7 && shortInBothSuits(ctx) && longSuitTricks(ctx) >= 12 &&
        aceCount() >= 2 && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        askForAces(ctx);
        return;
    }
    // R11 A long suit that plays, 16 points: game or slam in it.
    if (strongEnough && g.callLevel == '2' && twoOverOne && g.bidderHcp >= 16 &&
        ctx.longLength >= 6 && shortInBothSuits(ctx) && longSuitTricks(ctx) >= 9 &&
        (!gameForcing || g.bidderPoints <= 16 || ctx.savedAStrain >= kHeartLetter ||
         newSuit <= 'g')) {
        longSuitAtGameOrSlam(ctx);
        return;
    }
    // R12 Over partner's 2NT, a flat 15 with the unbid suit stopped: 4NT, as a jump.
    if (gameForcing && g.callLevel == '2' && twoOverOne && g.bidderHcp >= 15 && flat &&
        ctx.lastCallStrain == kNotrumpLetter && ctx.lastBidSuitLength <= 2 &&
        firstUnbidSuitStopped()) {
        setOurJumpBid();
        ctx.choose('4', kNotrumpLetter);
        return;
    }
    // R13 Low in the auction with 15 points: the fourth suit; when it finds none the group
    // ends here.
    if (ctx.lastCallSuitLength <= 3 && twoOverOne && g.callLevel <= '2' && g.bidderHcp >= 15 &&
        g.combinedPoints >= 16 && gameForcing && unbidFourthSuit(false) != kNoStrain) {
        bidFourthSuit(ctx);
        return;
    }
    // R14 A flat hand short in partner's suits, the unbid suit stopped: notrump, 3NT with 12
    // outside forcing 1NT (a jump shift over partner's two-level suit).
    if (gameForcing && g.callLevel <= '3' && twoOverOne && g.bidderHcp <= 19 && flat &&
        shortFit(ctx) && !afterOneNotrump && firstUnbidSuitStopped()) {
        if (g.bidderHcp >= 12 && !ourConvention("myForcing1NTF")) {
            ctx.choose('3', kNotrumpLetter);
            if (g.callLevel == '2' && g.callStrain != kNotrumpLetter) setJumpShift(kNotrumpLetter);
        } else {
            ctx.choose('1', kNotrumpLetter);
        }
    }
}
