// The closing rules after partner's jump shift: a penalty double of their five-level save,
// passes and raises at game, the other suit of a two-suiter, notrump slams and the notrump
// answers after partner's jump shift, a natural rebid without a stopper, and the last raise.
#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/bidding/responder_rebid/natural_rebid.h"
#include "engine/bidding/responder_rebid/partner_jump_shift_groups.h"
#include "engine/bidding/responder_rebid/partner_jump_shift_terms.h"
#include "engine/bidding/responses/small_response_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/two_suiter_other_suit.h"

namespace {

// C10 step 1: a major of four headed by the jack or better that is not our first suit,
// hearts first; 'b' when neither.
char goodFourCardMajor(const MainRulesContext& ctx) {
    const auto good = [&ctx](Suit suit, char letter) {
        return workLength(suit) >= 4 && workRank(suit, 1) >= kJack && ctx.savedAStrain != letter;
    };
    const bool hearts = good(kHearts, kHeartLetter);
    const bool spades = good(kSpades, kSpadeLetter);
    if (!hearts && !spades) return kNoStrain;
    return hearts && workLength(kHearts) >= workLength(kSpades) ? kHeartLetter : kSpadeLetter;
}

// C10: after our notrump with partner's jump shift and no opponent bid: a good major, 6NT,
// the best other suit, game in our major, notrump with the values, or a pass.
void notrumpAfterJumpShift(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    // 1. 14 high-card points and a good major: show it.
    const char major = goodFourCardMajor(ctx);
    if (g.bidderHcp >= 14 && major != kNoStrain) {
        ctx.choose(major);
        return;
    }
    // 2. 16 or 17 without a long suit, two-suiter or void over a three-level call: 6NT.
    if (ctx.longLength <= 5 && g.callLevel == '3' && (g.bidderHcp == 16 || g.bidderHcp == 17) &&
        equalTwoSuiterTopSuit() == '0' && !hasVoid()) {
        ctx.choose('6', kNotrumpLetter);
        return;
    }
    const bool values = ourRangeAtLeast(g.combinedPoints, 10, 7, 6);
    // 3. A fair five-card major and the values: the best other suit, settled, when it is not
    // partner's.
    if (longMajor(ctx) && ctx.longLength == 5 && longCard(ctx, 3) >= kTen && values) {
        char other = kNoStrain;
        if (takeoutDoubleResponse(ctx.savedAStrain, other) && other != ctx.lastBidStrain) {
            ctx.choose('1', other);
            g.bidDecidedFlag = 1;
            return;
        }
    }
    // 4. A five-card major in a game force with controls and 12: game in it.
    if (ctx.longLength >= 5 && longMajor(ctx) && ctx.gameForcing &&
        (aceCount() >= 2 || longCard(ctx, 2) == kKing) && g.combinedPoints >= 12) {
        ctx.choose('4', ctx.longSuitLetter);
        return;
    }
    // 5. A game force or the values: notrump.
    if (ctx.gameForcing || values) {
        ctx.choose('1', kNotrumpLetter);
        return;
    }
    // 6. Otherwise pass.
    decidePass(ctx.decided);
}

}  // namespace

void partnerJumpShiftClosingRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool ourSeatIsPartner = ourSeatMark() == partner;
    const bool partnersCall = g.callBidder == partner;
    // C1 Their five-level save over our jump, 11 points, weak overcalls played: double it at
    // once; nothing more of the block runs. A contract already doubled is not doubled again.
    if (ourConvention("myweak_OvercallF") && currentCallByOpponent() && ourSeatIsPartner &&
        g.callLevel == '5' && ourBidIsSingleJump() && g.bidderPoints >= 11) {
        doubleAndEndBlock(ctx);
        return;
    }
    // C2 Partner's game after our jump, a cue bid made and no further suit to show: our
    // highest suit.
    if (!ctx.decided && ourSeatIsPartner && ourBidIsSingleJump() && isGameContract() &&
        partnersCall && ctx.highSuit != kNoStrain && ctx.lastCallStrain != ctx.highSuit &&
        sideCueBidMade()) {
        const char cue = chooseBidSuit(0, false);
        if (cue == '0' || cue > ctx.highSuit) {
            ctx.choose(ctx.highSuit);
            return;
        }
    }
    // C3 Game reached after our jump: pass, unless partner's 3NT over our weak jump overcall
    // in his major meets the call already chosen in that major.
    if (ourSeatIsPartner && isGameContract() && ourBidIsSingleJump()) {
        const bool majorStands = ourConvention("myweak_OvercallF") && partnersCall &&
                                 lastCallThreeNotrump(ctx) && isMajorLetter(ctx.lastBidStrain) &&
                                 ctx.decided && ctx.strainToBid == ctx.lastBidStrain;
        if (!majorStands) decidePass(ctx.decided);
    }
    if (ctx.decided) return;
    // C4 A five-card suit and 9 points at most over partner's suit: our first suit again.
    if (ctx.longLength >= 5 && g.bidderPoints <= 9 && ctx.lastCallStrain != kNotrumpLetter) {
        ctx.choose('1', ctx.savedAStrain);
        return;
    }
    // C5 Partner's undisturbed four-level game in a new suit, his first suit held as well:
    // back to his first suit.
    if (isGameContract() && partnersCall && ctx.theirBidSeat == kUnset && g.callLevel == '4' &&
        ctx.lastCallStrain != kNotrumpLetter && ctx.lastBidSuitLength >= 3 &&
        ctx.lastBidStrain != ctx.lastCallStrain &&
        ctx.lastBidSuitLength >= ctx.lastCallSuitLength) {
        ctx.raiseAndChoose(ctx.lastBidStrain);
        return;
    }
    // C6 Partner's five of our agreed major over their cue bid, with their suit's ace and a
    // good trump holding, forcing 1NT played: bid on in it.
    if (g.curSuit <= 2 && partnersCall && ctx.lastCallLevel == '5' &&
        ctx.lastCallStrain == ctx.highSuit && ctx.highSuit == ctx.lastBidStrain &&
        ctx.lastBidStrain != ctx.theirBidStrain && theirSeatMark() != kUnset &&
        g.combinedPoints >= 15 && workRank(g.curSuit, 2) >= kJack &&
        ctx.savedAStrain == ctx.theirBidStrain && ctx.savedALevel == '3' &&
        workRank(theirLastBidStrainIndex(), 1) == kAce && ourConvention("myForcing1NTF")) {
        ctx.choose(ctx.lastCallStrain);
        return;
    }
    // C7 Partner's game: pass, unless his 3NT after our two-over-one meets 14 of ours.
    if (isGameContract() && partnersCall &&
        !(lastCallThreeNotrump(ctx) && ctx.twoOverOne && g.bidderHcp >= 14)) {
        decidePass(ctx.decided);
        return;
    }
    // C8 An equal two-suiter over our side's notrump: its other suit (not clubs over 3NT).
    const char otherSuit = otherFourCardSuitOfTwoSuiter();
    if (ctx.highSuit == kNoStrain && ctx.lastCallStrain == kNotrumpLetter &&
        equalTwoSuiterTopSuit() != '0' && (ctx.lastCallLevel != '3' || otherSuit != kClubLetter)) {
        ctx.choose('1', otherSuit);
        return;
    }
    const bool notrumpAfterJumpShiftUndisturbed =
        g.callLevel <= '3' && partnerMadeJumpShift() && ctx.highSuit == kNoStrain &&
        ctx.lastCallStrain == kNotrumpLetter && ctx.theirStrain == kUnset;
    // C9 Partner's jump shift in diamonds after our two-over-one, notrump at three and 15
    // without shortness: 6NT, 7NT with 17.
    if (notrumpAfterJumpShiftUndisturbed && g.callLevel == '3' && ctx.twoOverOne &&
        ctx.lastBidStrain == kDiamondLetter && g.bidderHcp >= 15 && !hasVoid() && !hasSingleton()) {
        ctx.choose(g.bidderHcp >= 17 ? '7' : '6', kNotrumpLetter);
        return;
    }
    // C10 Our notrump after partner's jump shift, undisturbed.
    if (notrumpAfterJumpShiftUndisturbed) {
        notrumpAfterJumpShift(ctx);
        return;
    }
    // C11 13 high-card points without a stopper in the unbid suit: the natural rebid,
    // decided whatever it chose.
    if (g.callLevel <= '3' && ctx.savedALevel == '1' && g.bidderHcp >= 13 &&
        !firstUnbidSuitStopped()) {
        chooseNaturalRebid(ctx.decided, ctx.strainToBid);
        ctx.decided = 1;
        return;
    }
    // C12 Below the four level: notrump.
    if (g.callLevel <= '3') {
        ctx.choose('1', kNotrumpLetter);
        return;
    }
    // C13 Above the three level with support and 10: raise partner's suit, settled.
    if (g.curSuit > 0 && !isGameContract() && ctx.lastCallSuitLength >= 2 &&
        (ctx.highSuit == kNoStrain || ctx.lastBidStrain == ctx.lastCallStrain) &&
        g.combinedPoints >= 10) {
        ctx.raiseAndChoose('1', ctx.lastBidStrain);
        g.bidDecidedFlag = 1;
    }
}
