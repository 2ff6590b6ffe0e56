// The fourth call's main rules, next: slam moves after partner's notrump rebid (the ace ask,
// 6NT and 7NT), a raise of partner's suit with four cards, notrump with both other suits
// stopped, two passes, and a cue bid or ace ask after our side's jump bid.

#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opening/first_call_tests.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/main_rules_last_terms.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"

namespace last_groups {

namespace {

// R2's level: 7NT with 25 points, a queen and every king (three when our last-bid suit is
// not headed by the king), else 6NT.
char notrumpSlamLevel() {
    const AGlobal& g = sharedGlobal();
    const std::int32_t kings = kingCount();
    const bool grand = g.bidderPoints >= 25 && holdsAnyQueen() &&
                       (kings == 4 || (kings == 3 && ourLastBidCard(1) != kKing));
    return grand ? '7' : '6';
}

// R6's level: 4NT as a jump with 17 or more, a 5-4-2-2 hand that bids as such, Acol with the
// 12-14 notrump; else the cheapest.
char notrumpRebidLevel(const MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.lastCallLevel == '2' && g.bidderHcp >= 17 && notFive422() == 1 &&
        ourConvention("myACOLF") && ourConvention("myT12_14")) {
        setOurJumpBid();
        return '4';
    }
    return '1';
}

// R9's long suit: at most five cards, or a six-card minor without the eight fourth.
bool noSuitToRun(const MainRulesContext& ctx) {
    return ctx.longLength <= 5 ||
           (ctx.longLength == 6 && longSuitIsMinor(ctx) && longSuitCard(ctx, 4) <= kEight);
}

// R10.2: a cue bid at the three level or with a void, else the ace ask; true when it
// decided.
bool cueBidOrAsk(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const bool kingOfCurrent = currentSuitCard(1) == kKing || currentSuitCard(2) == kKing;
    if (!(aces >= 2 || (aces == 1 && kingOfCurrent)) || g.callLevel > '4') return false;
    if (g.callLevel == '3' || hasVoid()) {
        cueBidControl(ctx, '-');
    } else {
        askForAces(ctx);
    }
    return ctx.decided != 0;
}

}  // namespace

void notrumpSlamsRaisesAndPasses(MainRulesContext& ctx) {
    if (ctx.decided || ctx.highSuit != kNoStrain) return;
    const AGlobal& g = sharedGlobal();
    const bool twoOverOne = ctx.twoOverOne != 0;
    const bool opponentsSilent = ctx.theirStrain == kUnset;
    const std::int32_t aces = aceCount();
    const bool partnersNotrumpCall = ctx.lastCallStrain == kNotrumpLetter;
    // R1 Over partner's 1NT after our clubs and diamonds: a suit headed by the ace, king and
    // queen and the other suits stopped: the ace ask, the conventions set aside.
    if (g.bidderPoints >= 19 && partnersNotrumpAt(ctx, '1') && ctx.savedAStrain == kDiamondLetter &&
        ctx.lastBidStrain == kClubLetter && opponentsSilent && akqSuitCount() >= 1 &&
        (stoppedSuitCount(false) == 4 || (stoppedSuitCount(false) == 3 && !suitStopper(kClubs)))) {
        suspendConventionSwitches();
        askForAces(ctx);
        return;
    }
    // R2 Partner's 3NT after our jump shift in a minor, a flat 20 and the aces: 6NT or 7NT.
    if (g.bidderPoints >= 20 && madeJumpShift() && partnersNotrumpAt(ctx, '3') &&
        ctx.lastBidStrain <= kDiamondLetter && ctx.savedAStrain <= kDiamondLetter &&
        opponentsSilent &&
        (aces >= 3 || (aces == 2 && ourLastBidCard(1) != kAce && ctx.lastBidSuitLength <= 2)) &&
        isBalanced()) {
        ctx.choose(notrumpSlamLevel(), kNotrumpLetter);
        return;
    }
    // R3 Four of partner's suit and 19 combined (not three of our major with Acol off over a
    // minor of five or fewer): raise it.
    if (g.combinedPoints >= 19 && ctx.lastCallSuitLength >= 4 && twoOverOne &&
        !(ctx.lastBidSuitLength == 3 && !ourConvention("myACOLF") &&
          ctx.lastBidStrain >= kHeartLetter && ctx.lastCallStrain <= 'g' &&
          ctx.lastCallSuitLength <= 5)) {
        ctx.raiseAndChoose('1', ctx.lastCallStrain);
        return;
    }
    // R4 Partner's notrump below game, our minor first, a five-card suit, no shortness and
    // three aces: the ace ask, the conventions set aside.
    if (g.bidderPoints >= 19 && twoOverOne && partnersNotrumpCall && !isGameContract() &&
        ctx.savedAStrain <= kDiamondLetter && ctx.longLength >= 5 && !hasVoid() &&
        !hasSingleton() && aces >= 3) {
        suspendConventionSwitches();
        askForAces(ctx);
        return;
    }
    // R5 After our jump bid partner repeated our suit below game: the ace ask with two aces.
    if (g.combinedPoints >= 18 && ctx.lastCallStrain == ctx.lastBidStrain && !isGameContract() &&
        ctx.lastCallSuitLength >= 2 && ctx.savedALevel == '1' && ourSideMadeJumpBid() &&
        aces >= 2) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        askForAces(ctx);
        return;
    }
    // R6 Partner's notrump below game, our minor first, 13 to 19 and a flat or 5-4-2-2 hand:
    // notrump.
    if (g.bidderHcp >= 13 && g.bidderHcp <= 19 && twoOverOne && partnersNotrumpCall &&
        !isGameContract() && ctx.savedAStrain <= kDiamondLetter &&
        (isBalanced() || notFive422() == 0)) {
        ctx.choose(notrumpRebidLevel(ctx), kNotrumpLetter);
        return;
    }
    // R7 Not game forcing, the opponents silent, both other suits stopped: notrump.
    if (!ctx.gameForcing && ctx.theirBidSeat == kUnset && twoOverOne && partnersNotrumpCall &&
        bothOtherSuitsStopped()) {
        ctx.choose('1', kNotrumpLetter);
        return;
    }
    // R8 In competition at the four level, partner's call not their strain: pass.
    if (g.bidderPoints >= 13 && g.callLevel >= '4' && ourSeatMark() != kUnset &&
        ctx.lastCallStrain != ctx.theirStrain) {
        decidePass(ctx.decided);
        return;
    }
    // R9 Partner's 2NT, not game forcing, a weak hand without a suit to run, the unbid suit
    // stopped, Acol off: pass.
    if (!ctx.gameForcing && g.bidderHcp <= 11 && twoOverOne && partnersNotrumpAt(ctx, '2') &&
        noSuitToRun(ctx) && firstUnbidSuitStopped() && !ourConvention("myACOLF")) {
        decidePass(ctx.decided);
        return;
    }
    // R10 After our jump bid partner supports our suit: it becomes our highest suit; then a
    // cue bid or the ace ask with the controls.
    if (twoOverOne && g.combinedPoints >= 16 && ourSideMadeJumpBid() &&
        ctx.lastBidStrain == ctx.lastCallStrain && aces >= 1 && ctx.lastCallSuitLength >= 2) {
        // R10.1 Partner's suit is ours now, whatever follows.
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        // R10.2 The cue bid or the ace ask with the controls.
        if (cueBidOrAsk(ctx)) return;
    }
}

}  // namespace last_groups
