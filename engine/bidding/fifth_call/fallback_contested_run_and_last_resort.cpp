// The fifth call's fallback rules 275 to 296: the contested run (an auction the opponents
// contest while our side has shown no fit), the closing rules over partner's contract after
// our notrump, and the last resort. Each branch ends with a call, so the fallback rules always
// record one call for the acting seat.
#include "engine/bidding/fifth_call/fallback_late_rule_terms.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_context.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_groups.h"
#include "engine/bidding/fifth_call/minor_suit_rebid_choice.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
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
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"

namespace {

using Ctx = FifthCallFallbackContext;

// Rule 278: notrump over their bid with 13, 3NT with 17 over their transfer; over their
// doubled 12-14 notrump with 15 the caller's flag is set before the bid.
void notrumpOverTheirBid(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.theirBidStrain == kNotrumpLetter && g.bidderHcp >= 15 &&
        ctx.lastBidLetter == kDoubledMark && theirConvention("myT12_14")) {
        ctx.decided = 1;
    }
    if (g.callLevel <= '2' && g.bidderHcp >= 17 && checkTheirJacobyTransfer(false)) {
        ctx.bid('3', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return;
    }
    ctx.bidAtHeldLevel(kNotrumpLetter);
}

// Rules 283 and 284 with our highest suit 'b' for rule 283; a hand neither settles goes on
// to rule 286.
void notrumpOrLongSuitOverPartnersCall(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.highSuit == kNoStrain) {
        const bool partnersTwoNotrump = ctx.lastCallIs('2', kNotrumpLetter) &&
                                        ctx.lastBidStrain != ctx.savedDStrain &&
                                        partnersContract() && g.callLevel < '3';
        // 283 (a). Partner's 2NT, short in his first suit, balanced values: notrump.
        if (partnersTwoNotrump && ctx.savedALength <= 2 && !hasVoid() &&
            ((g.bidderHcp >= 15 && !hasSingleton()) ||
             (g.bidderPoints >= 15 && firstUnbidSuitStopped()))) {
            ctx.bidAtHeldLevel(kNotrumpLetter);
            return;
        }
        // 283 (b). Partner's 2NT, a long suit with the tricks for game: four of it.
        if (partnersTwoNotrump && ctx.savedALength <= 3 && g.bidderPoints >= 19 &&
            ctx.longLength >= 6 && !hasVoid() && playingTricksLongSuit() + ctx.longLength >= 10) {
            ctx.bid('4', ctx.longLetter);
            return;
        }
    }
    // 284. The minor-suit rebid rules choose first. Over their intermediate overcall of our
    // notrump at the one level, a long suit of ours: the suit, our highest suit reset.
    const MinorSuitRebid choice = chooseMinorSuitRebid(ctx.decided, ctx.strain);
    if (ctx.lastCallStrain == kNotrumpLetter && ctx.theirBidLetter != kUnset &&
        ctx.theirBidLetter != kDoubledMark && ctx.lastBidLetter == g.actingLetter &&
        ctx.longLength >= 5 && ctx.savedALength <= 2 && g.callLevel == '1' &&
        theirConvention("myint_OvercallF")) {
        raiseOurHighestSuitBid(kNoStrain);
        ctx.bidAtHeldLevel(ctx.longLetter);
        return;
    }
    // 284, otherwise: the strain they chose at the level held; their refusal passes with the
    // contract mark; with no strain chosen the hand goes on with rule 286.
    if (choice == MinorSuitRebid::Chosen) {
        ctx.bidAtHeldLevel(ctx.strain);
    } else if (choice == MinorSuitRebid::Refused) {
        ctx.passAndMark();
    }
}

// Rule 291: a doubled three-level auction over their one-level bid; answers whether the
// hand goes on to the last resort (rule 295) after the rule, having made no call.
bool doubledAuctionGoesToLastResort(Ctx& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.lastCallLength <= 3) return true;
    if (ctx.savedALength < ctx.lastCallLength && ctx.savedALength < 4 &&
        ctx.lastCallStrain < kHeartLetter && ctx.savedALevel > '1' && g.combinedPoints < 18) {
        ctx.passAndMark();
        return false;
    }
    if (g.combinedPoints < 18) return true;
    raiseOurHighestSuitBid(ctx.lastCallStrain);
    ctx.strain = ctx.lastCallStrain;
    return false;
}

// Rule 296: the call made in the strain chosen, at the level newBidLevel holds; a pass with
// the contract mark when no strain is chosen or the contract mark is already set.
void makeChosenCall(Ctx& ctx) {
    if (ctx.strain == kNoStrain || !namesStrain(ctx.strain) ||
        sharedGlobal().keepContractMark) {
        ctx.passAndMark();
        return;
    }
    ctx.bidAtHeldLevel(ctx.strain);
}

// Rules 295 and 296: the last resort, the minor-suit rebid's strain.
void lastResort(Ctx& ctx) {
    // 295. The minor-suit rebid rules choose the strain (a refusal of theirs leaves the
    // contract mark set, and rule 296 passes).
    chooseMinorSuitRebid(ctx.decided, ctx.strain);
    // 296. Making the call.
    makeChosenCall(ctx);
}

// Rules 287 to 294, each choosing the strain of the call that rule 296 makes; false when none
// does and the hand goes on to the last resort.
bool closingRuleChoice(Ctx& ctx) {
    AGlobal& g = sharedGlobal();
    const bool notNotrumpNorHisFirst =
        g.callStrain != kNotrumpLetter && g.callStrain != ctx.savedAStrain;
    // 287. After partner's jump shift, balanced with the unbid suit stopped: notrump.
    if (g.callLevel < '4' && ctx.lastCallLength <= 3 && g.bidderPoints >= 16 &&
        g.callStrain != kNotrumpLetter && partnerMadeJumpShift() && firstUnbidSuitStopped() &&
        isBalanced()) {
        g.newBidLevel = '1';
        ctx.strain = kNotrumpLetter;
        return true;
    }
    // 288. Below the three level, balanced 15 with the unbid suit stopped, no new minor
    // forcing: notrump.
    if (g.callLevel < '3' && ctx.lastCallLength <= 3 && g.bidderPoints >= 15 &&
        ctx.lastBidStrain < kHeartLetter && g.callStrain != kNotrumpLetter &&
        firstUnbidSuitStopped() && isBalanced() && !ourConvention("myNwMinorF")) {
        g.newBidLevel = '1';
        ctx.strain = kNotrumpLetter;
        return true;
    }
    // 289. After a two-over-one, partner's three-level suit, a balanced 13: notrump.
    if (g.callLevel == '3' && ctx.twoOverOne && ctx.lastCallLength <= 3 && g.bidderHcp >= 13 &&
        notNotrumpNorHisFirst && firstUnbidSuitStopped() && isBalanced()) {
        g.newBidLevel = '1';
        ctx.strain = kNotrumpLetter;
        return true;
    }
    // 290. Over their one-level bid, partner's three-level suit after our two-level rebid, a
    // balanced 13: notrump.
    const bool threeLevelOverTheirOneLevel = g.callLevel == '3' && ctx.theirBidLevel == '1' &&
                                             ctx.theirStrain != kUnset && ctx.savedDLevel == '2' &&
                                             g.bidderHcp >= 13 && notNotrumpNorHisFirst;
    if (threeLevelOverTheirOneLevel && ctx.lastCallLength <= 3 && isBalanced()) {
        g.newBidLevel = '1';
        ctx.strain = kNotrumpLetter;
        return true;
    }
    // 291. The same auction doubled by an opponent.
    if (threeLevelOverTheirOneLevel && anOpponentHasDoubled()) {
        return !doubledAuctionGoesToLastResort(ctx);
    }
    // 292. After a two-over-one in hearts over our spades, a doubleton heart and the unbid
    // suit stopped: notrump.
    if (ctx.longLength < 6 && ctx.lastBidStrain == kSpadeLetter && ctx.twoOverOne &&
        ctx.savedAStrain == kHeartLetter && !ourSideMadeJumpBid() && !ctx.jumpShift &&
        ctx.savedALength == 2 && !partnerMadeJumpShift() && ctx.lastCallLength <= 2 &&
        ctx.theirStrain == kUnset && !isGameContract() && !hasVoid() && firstUnbidSuitStopped()) {
        ctx.strain = kNotrumpLetter;
        return true;
    }
    // 293. A very long suit with the tricks, their side in the auction: our suit.
    if (ctx.longLength >= 8 && !ourSideMadeJumpBid() && !ctx.jumpShift && ctx.savedALength <= 3 &&
        !partnerMadeJumpShift() && ctx.lastCallLength <= 3 && theirSeatMark() != kUnset &&
        !isGameContract() && checkTheirTransferOrBrozel(true) &&
        playingTricksLongSuit() + ctx.longLength >= 11) {
        ctx.strain = ctx.longLetter;
        return true;
    }
    // 294. At the two level, a minimum preferring partner's last suit: pass.
    const bool preferenceToLastSuit =
        g.callLevel == '2' && ctx.savedAStrain > ctx.lastBidStrain &&
        ctx.savedAStrain > ctx.lastCallStrain && ctx.savedALength <= ctx.lastCallLength &&
        ctx.lastCallLength >= 3 && g.bidderHcp < 14 &&
        !(ctx.theirBidLetter == kUnset && g.combinedPoints >= 15 &&
          ctx.savedAStrain >= kHeartLetter && ctx.lastCallStrain < kHeartLetter &&
          ctx.savedDLevel == '1' && ourConvention("myACOLF"));
    const bool minimumAfterPartnersDouble =
        g.callLevel == '2' && ctx.savedALetter == kDoubledMark &&
        isPartnersLetter(g.auctionCharB) && ctx.lastCallStrain < ctx.savedAStrain &&
        ctx.lastCallLength <= 3 && g.bidderHcp < 14 && ctx.savedDLevel == '1';
    if (preferenceToLastSuit || minimumAfterPartnersDouble) {
        ctx.passAndMark();
        return true;
    }
    return false;
}

}  // namespace

void fallbackGroupContestedRun(FifthCallFallbackContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!ctx.open()) return;
    // 275. After our Stayman, both majors, partner's 2NT over their minor: spades.
    if (ctx.stayman && lengthOf(kSpadeLetter) >= 4 && lengthOf(kHeartLetter) >= 4 &&
        currentCallIs('2', kNotrumpLetter) && partnersContract() &&
        ctx.theirStrain < kHeartLetter && ctx.savedDStrain == kHeartLetter) {
        ctx.bidAtHeldLevel(kSpadeLetter);
        return;
    }
    // 276. Values and three suits stopped, but not their suit: the cue bid in their suit.
    if (g.bidderPoints >= 13 && ctx.lastCallStrain != ctx.theirStrain &&
        !checkTheirTransferOrBrozel(true) && ctx.stoppedSuits == 3) {
        bidAtHeldLevelOrPassAndMark(ctx, ctx.theirStrain);
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return;
    }
    // 277. Partner's 2NT, a weak hand: pass.
    if (g.bidderHcp <= 11 && currentCallIs('2', kNotrumpLetter) && partnersContract() &&
        (ctx.longLength < 6 || ctx.longSuitIsMinor()) && !ourSideMadeJumpBid() &&
        !partnerMadeJumpShift()) {
        ctx.passAndMark();
        return;
    }
    // 278. Values and their suit stopped: notrump.
    if (g.bidderPoints >= 13 && checkTheirTransferOrBrozel(true)) {
        notrumpOverTheirBid(ctx);
        return;
    }
    // 279. A seven-card suit: the suit.
    if (ctx.longLength >= 7) {
        ctx.bidAtHeldLevel(ctx.longLetter);
        return;
    }
    // 280. Partner's 1NT over their bid, their suit stopped: pass.
    if (ctx.lastCallIs('1', kNotrumpLetter) && checkTheirTransferOrBrozel(true)) {
        ctx.passAndMark();
        return;
    }
    // 281. Partner's three of our minor, two unbid suits and their suit stopped: notrump.
    if (isPartnersLetter(ctx.lastBidLetter) && g.bidderHcp >= 10 &&
        ctx.lastCallStrain <= kDiamondLetter && ctx.savedDStrain == ctx.lastBidStrain &&
        ctx.lastBidStrain == ctx.lastCallStrain && ctx.lastCallLetter == ctx.lastBidLetter &&
        ctx.lastCallLevel == '3' && countStoppedUnbidSuits() >= 2 &&
        checkTheirTransferOrBrozel(true)) {
        ctx.bidAtHeldLevel(kNotrumpLetter);
        return;
    }
    // 282. Forcing 1NT over our major, their call: pass.
    if (ctx.savedAIs('1', kNotrumpLetter) && ctx.lastBidStrain >= kHeartLetter &&
        ourConvention("myForcing1NTF") && ctx.savedDStrain < kHeartLetter && !partnersContract() &&
        g.callBidder != g.actingLetter) {
        ctx.passAndMark();
        return;
    }
    // 283 to 285: skipped with the strong-bid mark and partner's cue bid in their suit.
    const bool partnersCueBidInTheirSuit = ctx.strongBidMark && g.bidderHcp >= 12 &&
                                           ctx.lastCallStrain == ctx.theirStrain &&
                                           g.callLevel <= '3' && !hasVoid();
    if (!partnersCueBidInTheirSuit) {
        notrumpOrLongSuitOverPartnersCall(ctx);
        if (!ctx.open()) return;
    }
    // 286. The run ends with notrump.
    ctx.bidAtHeldLevel(kNotrumpLetter);
}

void fallbackGroupClosingRules(FifthCallFallbackContext& ctx) {
    if (!ctx.open()) return;
    if (closingRuleChoice(ctx)) {
        if (ctx.open()) makeChosenCall(ctx);
        return;
    }
    lastResort(ctx);
}

// The contested run and the closing rules are entered by their routings (rule 166's and the
// one before rule 188) and always make the call; a hand that reaches the end of the rule list
// without a call takes the last resort, so that the fallback rules always record one call.
void fallbackContestedRunAndLastResort(FifthCallFallbackContext& ctx) {
    if (!ctx.open()) return;
    lastResort(ctx);
}
