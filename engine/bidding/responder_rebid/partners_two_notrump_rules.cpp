// After the game-forcing group, or straight from the agreed-suit rules: the ace ask over
// partner's 2NT with five of partner's suit, the pass of game under strong twos, the ace ask
// with a fit over partner's 2NT; the gate; then partner's two-level notrump after our
// two-over-one, the splinter, the fourth suit and the slam moves, and the later groups.

#include <cstdint>

#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_group_terms.h"
#include "engine/bidding/responder_rebid/game_forcing_terms.h"
#include "engine/bidding/responder_rebid/main_rules_game_forcing.h"
#include "engine/bidding/responder_rebid/main_rules_last_groups.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// R1 to R3, before the gate; each needs nothing decided.
void beforeTheGate(MainRulesContext& ctx) {
    if (ctx.decided) return;
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const Suit ourSuit = ourLastBidStrainIndex();
    // R1 After the side's 2NT, five cards of partner's suit and the values (13 with a good
    // singleton): partner's suit agreed, the ace ask.
    if (g.callLevel <= '4' && !ourSideFlagF() && ctx.theirBidStrain != kClubLetter &&
        ctx.lastBidLevel == '2' && ctx.lastBidStrain == kNotrumpLetter &&
        ctx.lastCallSuitLength >= 5 &&
        (g.combinedPoints >= 17 ||
         (g.combinedPoints >= 13 && g.combinedPoints <= 16 && usefulSingleton()))) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        askForAces(ctx);
        return;
    }
    // R2 Strong twos: pass any game.
    if (ourConvention("myTwoStrongBidF") && isGameContract()) {
        decidePass(ctx.decided);
        return;
    }
    // R3 After our two-over-one, partner's 2NT: a fit for our major headed by the queen, 19
    // points and the aces: the ace ask.
    if (ctx.twoOverOne && partnersNotrumpAt(ctx, '2') && ctx.lastBidStrain >= kHeartLetter &&
        ctx.lastBidSuitLength >= 3 && workRank(ourSuit, 1) >= kQueen && g.combinedPoints >= 19 &&
        (aces >= 2 || (aces == 1 && kingFirstOrSecond(ourSuit)))) {
        askForAces(ctx);
    }
}

// R5 withdraws the splinter: in a suit above the unbid suit, or a minor fit with slam values
// and a singleton better shown otherwise.
bool splinterWithdrawn(const MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.strainToBid > unbidSuitLetter()) return true;
    return ctx.decided && ctx.lastBidStrain <= 'g' && g.combinedPoints >= 19 && hasSingleton() &&
           (!singletonHonourNotAce() || g.combinedPoints >= 21);
}

// R5: partner's suit of four or more, shortness in our own suit (a singleton below the king, or
// a void): the splinter, withdrawn when it does not fit. The singleton's top card is read in the
// bidder's own hand (the hand under evaluation): a bare king or ace is no splinter singleton.
bool splinterWithShortnessInOurSuit(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char singleton = suitWithLength(1);
    const bool lowSingletonInOurSuit =
        singleton == ctx.lastBidStrain && cardOf(singleton, 1) < kKing;
    if (!(ourConvention("mySplinterF") && !ourConvention("myGerberF") && ctx.theirBidLevel <= '1' &&
          !theirSideFlagFBit() && ctx.lastCallLevel == '1' && g.callLevel <= '3' &&
          ctx.lastCallSeat != kDoubledMark && losingTrickCount() <= 14 &&
          (lowSingletonInOurSuit || suitWithLength(0) == ctx.lastBidStrain) &&
          ctx.lastCallSuitLength >= 4)) {
        return false;
    }
    chooseSplinterBid(ctx.decided, ctx.strainToBid);
    if (splinterWithdrawn(ctx)) {
        ctx.decided = 0;
        g.callAlertFlags[kAlertSplinterBid] = 0;
        raiseOurHighestSuitBid(kNoStrain);
    }
    return ctx.decided != 0;
}

// R4 to R15, past the gate: the first that applies decides.
void pastTheGate(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const Suit ourSuit = ourLastBidStrainIndex();
    const bool partnersTwoNotrump = partnersNotrumpAt(ctx, '2');
    const bool forcingNotrump = ourConvention("myForcing1NTF");
    // R4 Their suit at the four level, its ace bare or doubleton, three aces and 20 points:
    // partner's suit agreed, the ace ask.
    const Suit theirSuit = theirLastBidStrainIndex();
    if (g.callLevel == '4' && ctx.theirBidStrain != kNotrumpLetter &&
        ctx.lastCallStrain == ctx.lastBidStrain && theirSeatMark() != kUnset &&
        ctx.theirStrain != kUnset && lengthOfSuit(theirSuit) <= 2 &&
        workRank(theirSuit, 1) == kAce && g.bidderHcp >= 20 && aces >= 3 &&
        ctx.lastCallSuitLength >= 2 && !hasSingleton() && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        askForAces(ctx);
        return;
    }
    // R5 The splinter with shortness in our own suit.
    if (splinterWithShortnessInOurSuit(ctx)) return;
    // R6 Acol, after our club two-over-one, partner's 2NT, a flat 16 with two aces: a natural
    // 4NT.
    if (ctx.twoOverOne && ctx.savedAStrain == kClubLetter && partnersTwoNotrump &&
        g.callLevel <= '4' && isBalanced() && g.bidderHcp >= 16 && aces >= 2 &&
        ourConvention("myACOLF")) {
        ctx.choose('4', kNotrumpLetter);
        return;
    }
    // R7 Forcing 1NT: partner's 2NT, three of our major with honours and 15 to 19 points:
    // our major.
    const Rank ourTop = workRank(ourSuit, 1);
    const Rank ourSecond = workRank(ourSuit, 2);
    if (ctx.twoOverOne && partnersTwoNotrump && g.callBidder == partnerLetter() &&
        ctx.lastBidStrain >= kHeartLetter && ctx.lastBidSuitLength >= 3 && g.combinedPoints >= 15 &&
        g.combinedPoints <= 19 && ctx.theirBidSeat == kUnset &&
        ((aces >= 2 && ourSecond >= kJack) ||
         (aces >= 1 && ourSecond >= kQueen && ourTop <= kKing)) &&
        forcingNotrump) {
        ctx.raiseAndChoose(ctx.lastBidStrain);
        return;
    }
    // R8 Partner's 2NT, three of our major, 13 to 19 points: game in it (the cheapest level
    // under forcing 1NT).
    if (ctx.twoOverOne && ctx.lastCallLevel == '2' && g.callLevel <= '3' &&
        ((ctx.longLength <= 6 && longSuitIsMinor(ctx)) || ctx.longSuit == 0) &&
        ctx.lastBidStrain >= kHeartLetter && ctx.lastBidSuitLength >= 3 &&
        ctx.lastCallStrain == kNotrumpLetter && g.combinedPoints >= 13 && g.combinedPoints <= 19) {
        if (forcingNotrump) {
            ctx.raiseAndChoose(ctx.lastBidStrain);
        } else {
            ctx.raiseAndChoose('4', ctx.lastBidStrain);
        }
        return;
    }
    // R9 Partner's two-level rebid, short in both of partner's suits, a long suit and 19:
    // the fourth suit.
    if (ctx.highSuit == kNoStrain && ctx.twoOverOne && g.bidderHcp >= 19 &&
        ctx.lastCallSuitLength <= 2 && ctx.lastBidSuitLength <= 2 && ctx.longLength >= 6 &&
        ctx.lastBidStrain >= kHeartLetter && newStrainByPartner(ctx) && ctx.lastCallLevel == '2' &&
        ctx.longSuit <= kClubs && ctx.lastCallStrain != kNotrumpLetter &&
        unbidFourthSuit(false) != kNoStrain) {
        bidFourthSuit(ctx);
        if (ctx.decided) return;
    }
    // R10 A 12-14 notrump: partner's 2NT, a long suit with the tricks and the aces: the ace
    // ask, the slam conventions set aside.
    if (ctx.twoOverOne && g.combinedPoints >= 19 && ctx.highSuit == kNoStrain &&
        firstUnbidSuitStopped() && ctx.lastBidSuitLength <= 1 && ctx.longLength >= 6 &&
        ctx.lastBidStrain >= kHeartLetter && partnersTwoNotrump && longSuitTricks(ctx) >= 10 &&
        (aces >= 2 || (aces == 1 && ctx.longSuit != kClubs && kingFirstOrSecond(ctx.longSuit))) &&
        ourConvention("myT12_14")) {
        suspendConventionSwitches();
        askForAces(ctx);
        return;
    }
    // R11 Without a 12-14 notrump: partner's 2NT, a minor and the unbid suit stopped, 13 to
    // 18: notrump.
    if (ctx.twoOverOne && g.bidderHcp >= 13 && firstUnbidSuitStopped() &&
        ctx.lastBidSuitLength <= 1 && ctx.longLength <= 5 && ctx.lastBidStrain >= kHeartLetter &&
        ctx.lastCallLevel == '2' && g.callLevel <= '3' && longSuitIsMinor(ctx) &&
        ctx.lastCallStrain == kNotrumpLetter && g.bidderPoints <= 18 &&
        !ourConvention("myT12_14")) {
        ctx.choose('1', kNotrumpLetter);
        return;
    }
    // R12 At the one level, short in partner's suits, a seven-card suit and 16: the fourth
    // suit.
    if (g.bidderPoints >= 16 && newStrainByPartner(ctx) && ctx.lastBidSuitLength <= 2 &&
        ctx.lastCallSuitLength <= 2 && ctx.theirStrain == kUnset && g.callLevel == '1' &&
        ctx.longLength >= 7 && unbidFourthSuit(ctx.jumpShifted) != kNoStrain) {
        bidFourthSuit(ctx);
        if (ctx.decided) return;
    }
    // R13 Four of partner's major, shortness, 16 points on 14 high-card points or fewer:
    // game in it.
    if (g.bidderPoints >= 16 && g.bidderHcp <= 14 && g.callLevel <= '2' &&
        ctx.highSuit == kNoStrain && !madeJumpShift() && newStrainByPartner(ctx) &&
        ctx.lastCallStrain >= kHeartLetter && ctx.lastCallSuitLength >= 4 && shortSomewhere()) {
        ctx.raiseAndChoose('4', ctx.lastCallStrain);
        return;
    }
    // R14 Our agreed suit of five, a void and three aces: six, seven with the queen third,
    // three kings and 23.
    const Suit firstSuit = ctx.savedAStrainIndex;
    if (ctx.highSuit != kNoStrain && ctx.theirStrain == kUnset && g.combinedPoints >= 20 &&
        ctx.highSuit != ctx.lastBidStrain && g.callLevel <= '3' && lengthOfSuit(firstSuit) >= 5 &&
        aces == 3 && hasVoid()) {
        const bool grand =
            g.combinedPoints >= 23 && workRank(firstSuit, 3) == kQueen && kingCount() == 3;
        ctx.choose(grand ? '7' : '6', ctx.highSuit);
        return;
    }
    // R15 A suit agreed, 22 combined on 18 high-card points, the aces and no void: the ace
    // ask.
    if (g.callLevel <= '4' && ctx.highSuit != kNoStrain && g.combinedPoints >= 22 &&
        g.bidderHcp >= 18 && (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit())) &&
        !hasVoid() && !fourNotrumpOverOurSplinter(ctx)) {
        askForAces(ctx);
    }
}

}  // namespace

void mainRulesLaterGroups(MainRulesContext& ctx) {
    beforeTheGate(ctx);
    // The gate: a decided call, or the opponents' mark F, ends the block here.
    if (ctx.decided || theirSideFlagFBit()) return;
    pastTheGate(ctx);
    ownSuitWithoutFitGroup(ctx);
    // Raises, cue bids and splinters, notrump slams, the shared-rules step, long suits and the
    // last rules.
    mainRulesLastGroups(ctx);
}
