// The competitive actions of a strong hand (19 or more points counting shortness) opposite a
// partner without a call, while the current call is at the three level or lower, not ours, and
// partner has not doubled: the doubles, the Michaels cue bid, the long-suit jumps and the free
// suit. The section ends the turn for every hand that passes its entry test.
#include "engine/bidding/continuations/splinters_context.h"
#include "engine/bidding/continuations/splinters_strong_terms.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"

using namespace splinter_terms;

namespace {

bool redoubled() {
    return sharedGlobal().callBidder == kRedoubledMark;
}
// The free suit ranks above the current call's strain.
bool freeSuitAbove(const SplinterContext& ctx) {
    return isSuitLetter(ctx.freeSuit) && strain() < ctx.freeSuit;
}
// A bid of this section over an opponent's call is noted for the later calls.
void noteBidOverThem() {
    if (currentCallByOpponent()) sharedGlobal().auctionFlagE = 1;
}

// The section's entry test: a strong hand, partner without a call, the current call at the
// three level or lower and not ours, partner not having doubled.
bool entered(const SplinterContext& ctx) {
    return ctx.pointsWithShortness >= 19 && !hasCall(ctx) && level() <= '3' &&
           sharedGlobal().callBidder != sharedGlobal().actingLetter && !partnerHasDoubled();
}

// Rule A1, the hand without a five-card suit: over their two different strains with our side
// in the auction and partner passed, a pass of a redoubled call or the plain double with trumps
// enough; otherwise the special double, or a pass of a redoubled call.
void withoutLongSuit(const SplinterContext& ctx) {
    if (ctx.theirBidStrain != ctx.theirCallAStrain && ourSideBidFlag() &&
        isSetLetter(ctx.theirCallABidder) && partnerIsPassedHand()) {
        if (redoubled()) {
            splinterPass();
            return;
        }
        if (ctx.theirBidStrain != kClubLetter && ourSideFlagF() &&
            !(ctx.theirBidStrain == kDiamondLetter && theirConvention("myBenjF")) &&
            enoughTricksInContractSuit() && lengthCoversCallLevel()) {
            splinterPlainDouble();
            return;
        }
    }
    if (redoubled()) {
        splinterPass();
    } else {
        splinterSpecialDouble();
    }
}

// Rule A2, a five-card suit with few losers: the Michaels cue bid with the convention and six
// losers or fewer; else the double over a three-level call, or the jump shift in the long suit
// below it. The cue bid names their suit: when their last bid is notrump (or they have bid
// nothing) there is none to cue-bid, since a "cue bid" of notrump would be a natural or
// ace-asking notrump call, and the hand doubles or jumps as without the convention.
void withFewLosers(SplinterContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ourConvention("myMichaelsCueBF") && ctx.losingTricks <= 6 && level() <= '3' &&
        isSuitLetter(ctx.theirBidStrain)) {
        setOurSideGameForcing(1);
        noteBidOverThem();
        splinterCueBid(ctx, ctx.theirBidStrain);
        return;
    }
    if (level() == '3') {
        splinterDoubleWithoutMark();
        return;
    }
    g.newBidLevel = '1';
    noteBidOverThem();
    jumpShiftOrCueInLongSuit(ctx.bidStrain, ctx.decided);
    splinterCloseWithBid(ctx);
}

void competitiveRules(SplinterContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool theirs = currentCallByOpponent();  // an opponent's bid, not doubled
    const std::int32_t pws = ctx.pointsWithShortness;
    // Rule A1.
    if (ctx.longSuitLength < 5) {
        withoutLongSuit(ctx);
        return;
    }
    // Rule A2.
    if (ctx.losingTricks <= (longSuitMajorOrTied(ctx) ? 8 : 7)) {
        withFewLosers(ctx);
        return;
    }
    // Rule A3. Without a free suit (the long suit is theirs) there is nothing to bid.
    if (ctx.longSuitLength >= 7 && isSuitLetter(ctx.freeSuit) &&
        (level() == '2' || freeSuitAbove(ctx))) {
        splinterBidAt(ctx, '1', ctx.freeSuit);
        return;
    }
    // Rule A4.
    if (ctx.theirBidder == ctx.theirCallABidder && theirs && level() == '3' &&
        isSuitLetter(ctx.freeSuit) && ourSavedCallA(kCallStrain) == kNotrumpLetter &&
        !isPassedHand()) {
        splinterPlainDouble();
        return;
    }
    // Rule A5. A jump to three in a suit headed by the ace, king, queen and jack.
    if (pws >= 21 && theirs && level() == '2' && freeSuitAbove(ctx) && longSuitSolid(ctx)) {
        setJumpShift(ctx.freeSuit);
        splinterBidAt(ctx, '3', ctx.freeSuit);
        return;
    }
    // Rule A6.
    if (ctx.longSuitLength >= 6 && theirs && freeSuitAbove(ctx) &&
        ((level() == '2' && longSuitTricks(ctx) >= 8) ||
         (level() == '3' && pws >= 22 && longSuitTricks(ctx) >= 9))) {
        splinterBidAt(ctx, '1', ctx.freeSuit);
        return;
    }
    // Rule A7. A jump in the free suit over their one-level call; without a free suit no jump
    // is noted and the rules go on.
    if (ctx.longSuitLength >= 6 && isSuitLetter(ctx.freeSuit) && theirs && level() == '1' &&
        longSuitTricks(ctx) >= 10) {
        setJumpShift(ctx.freeSuit);
        sharedGlobal().auctionFlagE = 1;
        splinterBidAt(ctx, ctx.freeSuit < g.callStrain ? '3' : '2', ctx.freeSuit);
        return;
    }
    // Rule A8.
    if (ctx.longSuitLength == 5 && theirs && level() == '2' && strain() == kNotrumpLetter &&
        pws < 20) {
        splinterPass();
        return;
    }
    // Rule A9.
    if (level() <= '2') {
        if (redoubled()) {
            splinterPass();
        } else {
            splinterSpecialDouble();
        }
        return;
    }
    // Rule A10.
    splinterPass();
}

}  // namespace

bool splinterCompetitiveSection(SplinterContext& ctx) {
    if (!entered(ctx)) return false;
    competitiveRules(ctx);
    return true;
}
