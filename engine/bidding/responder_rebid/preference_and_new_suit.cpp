// Responder's rebid after the rebid block, second group (V1 to V22): preference between
// partner's suits, our repeated suit, strong hands, our side's cue bid, weak hands after
// partner's notrump, new and fourth suits and the answers after a redouble. Every rule acts
// only while no call is chosen.
#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_later_groups.h"
#include "engine/bidding/responder_rebid/fourth_call_later_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/two_suiter_other_suit.h"
#include "engine/core/valuation.h"

using namespace fourth_call_terms;

namespace {

bool notrumpCall(const FourthCallRecord& call, char level) {
    return call.level == level && call.strain == kNotrumpLetter;
}

// V1. After our 2NT with their side's bid mark (Advanced only): partner's minor at five or
// the cheapest level with values, our top suit over partner's lower minor without.
void afterOurTwoNotrump(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || theirConvention("myModernTkOutResponseF") ||
        !notrumpCall(ctx.ourCallA, '2') || !theirSideBidFlag()) {
        return;
    }
    if (g.bidderPoints >= 12 || (g.bidderPoints == 11 && ctx.losers <= 14)) {
        // Partner's game in our major after our own Gerber ask: the ask is spent; pass.
        if (g.callLevel > '3' && isMajorLetter(ctx.ourTopSuit) && isPartner(g.callBidder) &&
            ctx.ourTopSuit == g.callStrain && g.auctionLetterPair[1] == g.actingLetter) {
            g.auctionLetterPair[1] = kNoStrain;
            g.callAlertFlags[kAlertGerber] = 0;
            ctx.wantPass();
            return;
        }
        ctx.choose(isMinorLetter(ctx.ourCall.strain) ? '5' : '1', ctx.ourCall.strain);
        return;
    }
    if (ctx.ourCall.strain < ctx.ourTopSuit && isMinorLetter(ctx.ourCall.strain) &&
        ctx.ourCall.strain != ctx.ourTopSuit && isPartner(g.callBidder)) {
        ctx.choose(ctx.ourTopSuit);
        return;
    }
    ctx.wantPass();
}

// V2 d and e: the passes with a minimum once partner has raised our top suit to three.
bool passAfterThreeLevelRaise(const FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const bool threeInTop = ctx.ourCall.level == '3' && ctx.ourTopSuit == ctx.ourCall.strain;
    const bool sameSuit = ctx.ourCall.strain == ctx.ourBid.strain;
    if (!threeInTop) return false;
    // A passed hand after their two suits, or their suit repeated at the two level.
    if (combined <= 11 && isPassedHand() &&
        (ctx.theirCallA.level > '2' ||
         (ctx.theirCallA.level == '2' && ctx.theirBid.strain == ctx.theirCallA.strain))) {
        return true;
    }
    // Their doubled two-level call in our top suit, now at three.
    if (combined <= 10 && ctx.theirCallA.level == '2' && ctx.theirCallA.bidder == kDoubledMark &&
        g.doubledContract[kCallStrain] == ctx.ourTopSuit &&
        g.doubledContract[kCallLetter] == g.actingLetter && theirSavedCallD(kCallLevel) == '3' &&
        g.auctionCharC != '0') {
        return true;
    }
    // A weak passed hand without a long suit in a quiet auction.
    if (combined <= 9 && sameSuit && ctx.theirCallA.bidder == kUnset && ctx.longLength <= 5 &&
        isPassedHand()) {
        return true;
    }
    // Their four-level bid over partner's three after our one-level start.
    if (g.callLevel == '4' && ctx.ourBid.level == '1' && ctx.theirCallA.bidder != kUnset &&
        combined <= 14 && sameSuit && ourSeatMark() == partnerLetter()) {
        return true;
    }
    // e. Both opponents passed hands and no Drury: a passed hand with a minimum.
    return isPartner(g.callBidder) && ctx.ourBid.level == '1' && combined <= 11 && sameSuit &&
           ctx.theirCallA.bidder == kUnset && theirSideBidFlag() && ctx.longLength <= 5 &&
           isPassedHand() && !ourConvention("myDruryF") && lhoIsPassedHand() && rhoIsPassedHand();
}

// V2 f. The raise step: pass with a weak hand, else raise our repeated suit, to game in a
// major with a fit.
void raiseOurRepeatedSuit(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!(ctx.ourCallLength >= 3 || (workRank(suit, 1) >= kJack && workRank(suit, 2) != kNoCard))) {
        return;
    }
    const std::int32_t weakLimit = ourSideMadeJumpBid() ? 8 : 9;
    if (g.bidderPoints <= weakLimit) {
        const bool oneSuitAgreed =
            ctx.ourTopSuit != kNoStrain && !isGameContract() &&
            ctx.ourTopSuit == ctx.ourBid.strain && ctx.ourTopSuit == ctx.ourCallA.strain &&
            ctx.ourTopSuit == ctx.ourCall.strain && g.bidderPoints == 9 &&
            !(g.combinedPoints <= 11 && isPartner(g.callBidder) && isPartner(ourSeatMark()));
        if (!oneSuitAgreed) {
            ctx.wantPass();
            return;
        }
    }
    const char strain = ctx.ourCallD.strain;
    raiseOurHighestSuitBid(strain);
    const bool fit =
        ctx.ourCallLength >= 3 || (ctx.ourCallLength == 2 && partnerCard(ctx, 1) >= kQueen);
    if (ctx.ourCall.strain == ctx.ourBid.strain && isMajorLetter(ctx.ourCall.strain) &&
        g.callLevel == '2' && ctx.theirBid.bidder == kUnset &&
        ((fit && g.combinedPoints >= 14) || (g.combinedPoints >= 11 && ourConvention("myACOLF")))) {
        setOurJumpBid();
        ctx.choose('4', strain);
        return;
    }
    const bool roomBelowGame =
        g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < ctx.ourBid.strain);
    if (isMajorLetter(ctx.ourBid.strain) && lengthOfSuit(suit) >= 3 && g.combinedPoints >= 12 &&
        ctx.ourTopSuit == kNoStrain && g.callBidder != kDoubledMark && !isPartner(g.callBidder) &&
        roomBelowGame && theirSeatMark() != kUnset && !ourConvention("myACOLF")) {
        raiseOurHighestSuitBid(ctx.ourBid.strain);
        g.bidDecidedFlag = 1;
        ctx.choose(ctx.ourBid.strain);
        return;
    }
    ctx.choose('1', strain);
}

// V2. Our repeated major or notrump.
void ourRepeatedMajorOrNotrump(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.twoOverOne || ctx.ourCallD.strain != ctx.ourBid.strain || g.bidderPoints < 9 ||
        !majorOrNotrump(ctx.ourCallD.strain)) {
        return;
    }
    // a. A flat minimum passes.
    if (fourThreeThreeThree() && g.bidderPoints <= 9) {
        ctx.wantPass();
        return;
    }
    // b. Notrump, balanced with their suit and the unbid suit stopped.
    const char bidder = ctx.theirBid.bidder;
    if (ctx.ourTopSuit == kNoStrain && ctx.ourCallLength <= 2 && isBalanced() &&
        g.callLevel <= '3' && g.bidderPoints >= 12 && bidder != kUnset && bidder != kDoubledMark &&
        checkTheirTransferOrBrozel(true) && firstUnbidSuitStopped() &&
        (g.callLevel < '3' || ourSeatMark() != partnerLetter() || g.bidderHcp >= 16)) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    // c. Our last bid's suit becomes the current suit; d and e wait while a suit is agreed.
    g.curSuit = ourLastBidStrainIndex();
    if (ctx.ourTopSuit != kNoStrain && passAfterThreeLevelRaise(ctx)) {
        ctx.wantPass();
        return;
    }
    raiseOurRepeatedSuit(ctx);
}

// V3. Preference after our notrump with a jump bid by our side.
void preferenceAfterOurNotrumpJump(FourthCallContext& ctx) {
    if (ctx.ourCallA.strain != kNotrumpLetter || ctx.twoOverOne || !ourSideMadeJumpBid() ||
        ctx.ourCallD.strain != ctx.ourBid.strain || !majorOrNotrump(ctx.ourCall.strain) ||
        !(ctx.ourCallLength >= 2 || (ctx.ourCallLength == 1 && partnerCard(ctx, 1) >= kJack))) {
        return;
    }
    raiseOurHighestSuitBid(ctx.ourCallD.strain);
    ctx.choose('1', ctx.ourCallD.strain);
}

// V4. Preference to our repeated suit, longer than partner's, when the right-hand opponent
// has passed.
void preferenceAfterRhoPass(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // The repeated suit must be one: with no saved call D in a suit there is nothing to prefer.
    if (!rhoPassedSinceMyBid() || g.bidderPoints < 10 || g.bidderPoints > 15 || ctx.cueBidMade ||
        !theirSideBidFlag() || !isSuitLetter(ctx.ourCallD.strain) ||
        !(ctx.ourCallLength < lengthInOurSavedCallDStrain())) {
        return;
    }
    raiseOurHighestSuitBid(ctx.ourCallD.strain);
    ctx.choose('1', ctx.ourCallD.strain);
}

// V5. A strong hand of 16 or more: notrump, a jump in our minor, a cue bid of their minor,
// an ace ask, or our first suit again.
void strongHand(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool thirdSuit = ctx.ourCallD.strain != kNoStrain &&
                           ctx.ourCallD.strain != ctx.ourBid.strain &&
                           ctx.ourCallD.strain != ctx.ourCallA.strain;
    if (g.bidderPoints < 16 || !(ctx.twoOverOne || thirdSuit)) return;
    const bool topMinor = isMinorLetter(ctx.ourTopSuit);
    if (topMinor && notrumpCall(ctx.ourCall, '2') && g.bidderHcp >= 15 && g.callLevel <= '3' &&
        isBalanced()) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    if (g.levelAdvanced && topMinor) {
        setOurJumpBid();
        ctx.choose(levelAboveCall(2), ctx.ourTopSuit);
        return;
    }
    const std::int32_t aces = aceCount();
    char strain = kNotrumpLetter;
    if (isMinorLetter(ctx.theirStrain) && isMajorLetter(ctx.ourTopSuit) &&
        ctx.theirBid.level == '1' && !ctx.twoOverOne &&
        ourSavedCallA(kCallLetter) == kDoubledMark && isMinorLetter(theirHighestSuitBid()) &&
        ourSeatMark() == partnerLetter()) {
        // Our first suit again as a cue bid after partner's double of their minor.
        strain = ourSavedCallA(kCallStrain);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        setOurSideGameForcing(1);
    } else if (g.combinedPoints >= 19 && ctx.ourTopSuit == kNoStrain && ctx.ourCallLength >= 4 &&
               (aces >= 3 || ctx.ourCall.strain >= kDiamondLetter ||
                (ctx.ourCall.strain == kClubLetter && cardOf(kClubLetter, 2) >= kJack &&
                 aces >= 2)) &&
               (ctx.theirStrain == kUnset ||
                (ctx.theirCallA.bidder == kUnset && checkTheirTransferOrBrozel(true))) &&
               !slamAskUnsafe()) {
        // Slam values with a fit for partner: ask for aces, at the ask's own level.
        raiseOurHighestSuitBid(ctx.ourCall.strain);
        askForAcesFourNotrump(ctx.callChosen, ctx.strain);
        return;
    } else if (notFive332() != 0 && notFour333() != 0 && notFour432() != 0) {
        strain = ourSavedCallA(kCallStrain);
    }
    const bool topNoneOrMajor = ctx.ourTopSuit == kNoStrain || isMajorLetter(ctx.ourTopSuit);
    if (g.levelAdvanced && topNoneOrMajor) g.newBidLevel = '1';
    if (ctx.ourTopSuit == kNoStrain && partnersNotrump(ctx) && ctx.ourCall.level == '1' &&
        isPartner(g.callBidder) && ctx.theirStrain != kUnset && g.bidderHcp >= 16 &&
        ctx.ourCallA.level == '1' && !hasVoid()) {
        g.newBidLevel = '3';
        setOurJumpBid();
    }
    ctx.choose(strain);
}

// V6. After our side's cue bid: the next cue bid or our top suit, at the cheapest level.
void afterOurCueBid(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderPoints >= 16 || !ctx.cueBidMade) return;
    char strain = kNoStrain;
    if (g.callLevel <= '4' && g.combinedPoints <= 11) {
        strain = chooseBidSuit(0, true);
        if (strain == '0' || strain > ctx.ourTopSuit) strain = ctx.ourTopSuit;
    } else if (g.combinedPoints >= 12) {
        strain = chooseBidSuit(0, true);
        if (strain == '0') strain = ctx.ourTopSuit;
    }
    // Without a strain to bid (high in the auction with a minimum, or no suit of ours named)
    // the hand passes rather than apply an empty call.
    if (!isStrainChar(strain) || strain == kPassMark) {
        ctx.wantPass();
        return;
    }
    ctx.choose('1', strain);
}

// V7. Mark a pass in a two-over-one auction the opponents have pushed up: kept unless a later
// rule decides its bid.
void markPassInTwoOverOne(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char a = ctx.theirCallA.strain;
    const bool pushed = a == kNotrumpLetter || theirSideMadeJumpBid() ||
                        (isStrainChar(a) && a != kPassMark && a != ctx.theirBid.strain);
    if (!ctx.twoOverOne || g.callLevel <= '2' || g.bidderPoints > 12 ||
        ctx.theirBid.strain == kUnset || !pushed) {
        return;
    }
    sharedGlobal().keepContractMark = 1;
}

// V8. Notrump over their two-level bid after partner's two-level notrump.
void notrumpOverTheirTwoLevelBid(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel > '3' || partnerMadeJumpShift() || isPartner(g.callBidder) ||
        !rhoIsPassedHand() || !partnersNotrump(ctx) || ctx.theirBid.level != '2' ||
        ctx.ourCall.level != '2' || g.bidderPoints < 12 || !isBalanced()) {
        return;
    }
    ctx.choose('1', kNotrumpLetter);
}

// No jump shift by partner and no suit agreed: the weak-hand notrump rules apply.
bool quietNoSuit(const FourthCallContext& ctx) {
    return !partnerMadeJumpShift() && ctx.ourTopSuit == kNoStrain;
}

// V9. Notrump over partner's 2NT with a flat hand, a five-card suit and intermediates.
void notrumpWithIntermediates(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (g.bidderPoints < 8 || g.callLevel != '2' || !partnersNotrump(ctx) ||
        ctx.theirBid.strain != kUnset || !quietNoSuit(ctx) ||
        ctx.ourCallA.strain != kNotrumpLetter || ctx.ourCallD.strain != kNotrumpLetter ||
        ctx.ourBidLength > 2 || ctx.longLength < 5 || shortSomewhere() || countNinesAndTens() < 3) {
        return;
    }
    g.bidDecidedFlag = 1;
    ctx.choose('1', kNotrumpLetter);
}

// V10. Weak hands after partner's notrump: a pass, or a short-suited take-out answer.
void weakAfterPartnersNotrump(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!quietNoSuit(ctx) || !partnersNotrump(ctx)) return;
    // a. Weak and flat after our notrump calls.
    if (ctx.theirBid.strain == kUnset && g.bidderPoints <= 8 &&
        ctx.ourCallA.strain == kNotrumpLetter && ctx.ourCallD.strain == kNotrumpLetter &&
        ctx.ourBidLength <= 2 && ctx.longLength <= 5) {
        ctx.wantPass();
        return;
    }
    // b. Weak, with the take-out answer below our suit and a singleton in our suit: pass.
    // The answer's strain stays with the driver either way.
    if (g.bidderHcp <= 8 && ctx.longLength <= 5 && ctx.theirBid.bidder == kUnset &&
        ctx.ourCall.level == '1' && !hasVoid() &&
        takeoutDoubleResponse(ctx.ourCallA.strain, ctx.strain) != 0 &&
        ctx.strain < ctx.ourBid.strain) {
        if (suitWithLength(1) == ctx.ourBid.strain) {
            ctx.wantPass();
            return;
        }
    }
    // c. Exactly 9 points with shortness: the take-out answer below our suit.
    if (ctx.theirBid.strain == kUnset && g.bidderPoints == 9 && ctx.ourCall.level == '1' &&
        shortSomewhere() && takeoutDoubleResponse(ctx.ourCallA.strain, ctx.strain) != 0 &&
        ctx.strain < ctx.ourBid.strain) {
        g.bidDecidedFlag = 1;
        ctx.choose(ctx.strain);
    }
}

// V11. A second five-card suit after partner's 1NT, or after partner's two-level minor raise.
void secondFiveCardSuit(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool oneNotrump = notrumpCall(ctx.ourCall, '1');
    const bool afterOneNotrump = oneNotrump && !(ourConvention("myNwMinorF") && g.bidderHcp <= 9);
    const bool afterMinor = isMinorLetter(ctx.ourCall.strain) && ctx.ourCall.level == '2' &&
                            ctx.ourCall.strain == ctx.ourBid.strain &&
                            (g.bidderHcp >= 8 || suitWithLength(0) != ctx.ourCall.strain);
    if (ctx.theirBid.strain != kUnset || !quietNoSuit(ctx) || equalTwoSuiterTopSuit() == '0' ||
        g.combinedPoints < 10 || !(afterOneNotrump || afterMinor)) {
        return;
    }
    const char suit = firstOtherFiveCardSuit();
    if (!isSuitLetter(suit)) return;
    char level = '1';
    if (oneNotrump && g.bidderHcp >= 10 && ctx.ourCallA.level == '1' &&
        ctx.ourBid.strain != kNotrumpLetter) {
        level = '3';
        setJumpShift(suit);
    }
    g.bidDecidedFlag = 1;
    setOurSideFlagB();
    ctx.choose(level, suit);
}

// V12. A weak hand: a good five-card major over our major, else a pass.
void weakHandLongMajor(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (g.bidderPoints > 9 || ctx.theirBid.strain != kUnset || !quietNoSuit(ctx) ||
        !(partnersNotrump(ctx) ||
          (ctx.ourCall.strain == ctx.ourBid.strain && ctx.ourBidLength <= 2)) ||
        ctx.ourCall.level != '1' || ctx.longLength > 5 || ctx.ourBidLength > 3) {
        return;
    }
    if (isMajorLetter(ctx.ourBid.strain) && ctx.longLength == 5 &&
        (ctx.longSuit == kSpades || ctx.longSuit == kHearts) &&
        cardOf(ctx.longLetter, 1) >= kQueen) {
        g.bidDecidedFlag = 1;
        ctx.choose(ctx.longLetter);
        return;
    }
    ctx.wantPass();
}

// V13. A new major (or good suit) with five-four: cheapest, fourth suit or a jump shift.
void newSuitWithFiveFour(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char suit = unbidMajorOrGoodSuit();
    const bool room = g.callLevel < '2' || (g.callLevel == '2' && g.callStrain < suit);
    if (ctx.ourTopSuit != kNoStrain || !room || isFiveFour() == 0 ||
        ctx.ourCall.strain == ctx.ourBid.strain || g.bidderPoints < 10 || suit == kNoStrain ||
        ctx.ourCallLength > 3 || ctx.ourBidLength > 3 ||
        !(ctx.ourCall.level != '1' || !partnersNotrump(ctx) || isMajorLetter(suit))) {
        return;
    }
    char level = '1';
    if (ctx.theirStrain == kUnset && g.callLevel == '1') {
        if (suit >= g.callStrain || !(g.bidderHcp >= 10 && ctx.ourCallA.level == '1')) {
            level = '1';
        } else if (!isPassedHand() && !partnersNotrump(ctx) && ourConvention("myACOLF")) {
            // The fourth suit, forcing.
            g.auctionCharD = g.actingLetter;
            setOurSideFlagB();
            raiseAlert(g.alert4thSuitF, kAlertFourthSuitForcing);
        } else {
            level = '3';
            setJumpShift(suit);
        }
    } else if (g.callLevel == '2' && suit > g.callStrain && !opponentsBid(ctx) && isPassedHand() &&
               g.bidderHcp >= 10) {
        level = '3';
        setJumpShift(suit);
    }
    // A weak passed hand with a longer holding in our suit bids it instead.
    if (level == '1' && g.callLevel == '2' && suit > g.callStrain && !opponentsBid(ctx) &&
        isPassedHand() && g.bidderHcp <= 9 && ctx.ourCallLength + 1 < ctx.ourBidLength) {
        raiseOurHighestSuitBid(ctx.ourBid.strain);
        ctx.choose(level, ctx.ourBid.strain);
        return;
    }
    ctx.choose(level, suit);
}

// V14. Notrump over partner's two-level notrump after our 1NT, balanced.
void notrumpOverPartnersTwoLevelNotrump(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (opponentsBid(ctx) || !partnersNotrump(ctx) || majorOrNotrump(ctx.ourBid.strain) ||
        ctx.ourCall.level != '2' || g.bidderHcp < 8 || !isBalanced() ||
        !notrumpCall(ctx.ourCallA, '1')) {
        return;
    }
    g.bidDecidedFlag = 1;
    ctx.choose('1', kNotrumpLetter);
}

// V15. Notrump with both sides in the minors, balanced: 3NT with the unbid suit stopped.
void notrumpWithMinors(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool values = g.bidderPoints >= 12 || (g.bidderPoints == 11 && fourThreeThreeThree());
    if (opponentsBid(ctx) || g.callLevel > '3' || ctx.ourCallLength > 3 || !quietNoSuit(ctx) ||
        ctx.ourCall.strain == ctx.ourBid.strain || !isMinorLetter(ctx.ourBid.strain) ||
        !isMinorLetter(ctx.ourCall.strain) || !isBalanced() || !values) {
        return;
    }
    const bool stopped = firstUnbidSuitStopped();
    if (ctx.ourBid.strain == kDiamondLetter && !stopped) return;
    ctx.choose(stopped ? '3' : '1', kNotrumpLetter);
}

// V16. After the meaning flag of partner's call: pass with a fit, or a five-card major over
// diamonds; then a six-card major after partner's notrump.
void afterCallMeaningAndLongMajor(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (g.userCallMeaningB) {
        const bool threeSuits = lengthOf(kSpadeLetter) >= 4 && lengthOf(kHeartLetter) >= 4 &&
                                lengthOf(kDiamondLetter) >= 4;
        if (ctx.ourCallLength >= 4 && ctx.longLength <= 5 &&
            (ctx.ourCall.strain != kDiamondLetter || threeSuits)) {
            ctx.wantPass();
            return;
        }
        if (ctx.ourCall.strain == kDiamondLetter && ctx.longLength == 5 &&
            (ctx.longSuit == kSpades || ctx.longSuit == kHearts)) {
            g.bidDecidedFlag = 1;
            ctx.choose('1', ctx.longLetter);
            return;
        }
    }
    if (ctx.ourTopSuit == kNoStrain && (ctx.longSuit == kSpades || ctx.longSuit == kHearts) &&
        ctx.ourBidLength <= 2 && !partnerMadeJumpShift() && g.bidderPoints >= 10 &&
        ctx.longLength >= 6 && ctx.ourCallA.strain == kNotrumpLetter && partnersNotrump(ctx) &&
        g.callLevel <= '3') {
        ctx.choose('1', ctx.longLetter);
    }
}

// V17. The other suit of a two-suiter in a two-over-one auction.
void otherSuitOfTwoSuiter(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!quietNoSuit(ctx) || g.bidderHcp < 12 || !ctx.twoOverOne ||
        (twoSuiterBidSuit() == '0' && equalTwoSuiterTopSuit() == '0')) {
        return;
    }
    ctx.choose('1', otherFourCardSuitOfTwoSuiter());
}

// V18. After a redouble: notrump when flat, a long suit, our suit with a jump, or a pass.
void afterRedouble(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (g.userCallMeaningB && ctx.theirStrain == kUnset && ctx.longLength <= 4 &&
        lengthOf(kSpadeLetter) <= 3 && lengthOf(kHeartLetter) <= 3) {
        g.bidDecidedFlag = 1;
        ctx.choose('1', kNotrumpLetter);
        return;
    }
    if (ctx.ourTopSuit != kNoStrain || ctx.ourCall.bidder != kRedoubledMark ||
        partnerMadeJumpShift() || !theirSideBidFlag()) {
        return;
    }
    const bool longSuit = (ctx.longLength >= 6 && ctx.ourBidLength <= 2) ||
                          (ctx.longLength >= 5 && g.bidderHcp >= 5 &&
                           isMajorLetter(ctx.longLetter) && cardOf(ctx.longLetter, 3) >= kTen);
    const bool room = g.callLevel < '2' || (g.callLevel == '2' && ctx.longLetter >= g.callStrain);
    if (longSuit && room) {
        g.bidDecidedFlag = 1;
        ctx.choose(ctx.longLetter);
        return;
    }
    if (g.callLevel <= '2' && ctx.ourBidLength >= 4 &&
        (ctx.ourBid.strain > kClubLetter || ourConvention("myACOLF"))) {
        raiseOurHighestSuitBid(ctx.ourBid.strain);
        if (g.callBidder != kRedoubledMark && g.combinedPoints >= 10) {
            g.newBidLevel = g.callStrain < ctx.ourBid.strain ? '3' : '4';
            setJumpShift(ctx.ourBid.strain);
        }
        g.bidDecidedFlag = 1;
        ctx.choose(ctx.ourBid.strain);
        return;
    }
    ctx.wantPass();
}

// V19. A good six-card major for a passed hand opposite partner's seat mark.
void longMajorForPassedHand(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool room = g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < ctx.longLetter);
    if (ctx.ourBidLength > 1 || ctx.ourCallLength > 3 || !quietNoSuit(ctx) ||
        ourSeatMark() != partnerLetter() || partnersNotrump(ctx) ||
        ctx.ourCall.strain == ctx.ourBid.strain || g.combinedPoints < 10 || ctx.longLength < 6 ||
        !(ctx.longSuit == kSpades || ctx.longSuit == kHearts) || cardOf(ctx.longLetter, 3) < kTen ||
        !room || !isPassedHand()) {
        return;
    }
    g.bidDecidedFlag = 1;
    ctx.choose(ctx.longLetter);
}

// V20. Notrump over their transfer with their suit doubly stopped.
void notrumpOverTheirTransfer(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char bid = ctx.ourBid.strain;
    const char savedA = ctx.ourCallA.strain;
    const char call = ctx.ourCall.strain;
    const bool values = g.bidderHcp >= 13 || (g.bidderHcp == 12 && ctx.longLength >= 5);
    const bool room = g.callLevel < '3' || (g.callLevel == '3' && g.callStrain != kNotrumpLetter);
    if (bid == savedA || bid == call || savedA == call || partnersNotrump(ctx) ||
        savedA == kNotrumpLetter || ctx.theirBid.bidder == kUnset ||
        ctx.theirBid.strain != ctx.theirStrain || ctx.ourBidLength > 2 || ctx.ourCallLength > 3 ||
        !quietNoSuit(ctx) || ourSeatMark() != kUnset || !values || !room || shortSomewhere() ||
        !checkTheirJacobyTransfer(true)) {
        return;
    }
    ctx.choose(kNotrumpLetter);
}

// V21. Pass at the four level after partner's double of their opening.
void passAtFourLevel(FourthCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char call = ctx.ourCall.strain;
    if (!quietNoSuit(ctx) || partnersNotrump(ctx) || call == ctx.ourBid.strain ||
        call == ctx.theirBid.strain || call == ctx.theirStrain || g.callLevel <= '3' ||
        ourSeatMark() != partnerLetter() || ctx.ourCallA.bidder != kDoubledMark || hasDoubled() ||
        partnerHasDoubled()) {
        return;
    }
    ctx.wantPass();
}

// V22. An unbid suit for a weak passed two-suiter.
void unbidSuitForPassedTwoSuiter(FourthCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ctx.ourTopSuit != kNoStrain || partnersNotrump(ctx) ||
        ctx.ourCallA.strain == kNotrumpLetter || ctx.ourCall.strain == ctx.ourBid.strain ||
        g.callLevel != '2' || ctx.theirBid.bidder != kUnset || g.bidderHcp < 7 || g.bidderHcp > 8 ||
        !isPassedHand() || (equalTwoSuiterTopSuit() == '0' && twoSuiterBidSuit() == '0')) {
        return;
    }
    const char suit = unbidSuitFiveOrGoodFour();
    if (!isSuitLetter(suit) || suit <= g.callStrain) return;
    g.bidDecidedFlag = 1;
    ctx.choose(suit);
}

using Rule = void (*)(FourthCallContext&);

// V1 to V4: preference and our repeated suit.
constexpr Rule kPreferenceRules[] = {afterOurTwoNotrump, ourRepeatedMajorOrNotrump,
                                     preferenceAfterOurNotrumpJump, preferenceAfterRhoPass};
// V5 and V6: a strong hand, or our side's cue bid.
constexpr Rule kStrongHandRules[] = {strongHand, afterOurCueBid};
// V7 to V22.
constexpr Rule kNewSuitRules[] = {markPassInTwoOverOne,     notrumpOverTheirTwoLevelBid,
                                  notrumpWithIntermediates, weakAfterPartnersNotrump,
                                  secondFiveCardSuit,       weakHandLongMajor,
                                  newSuitWithFiveFour,      notrumpOverPartnersTwoLevelNotrump,
                                  notrumpWithMinors,        afterCallMeaningAndLongMajor,
                                  otherSuitOfTwoSuiter,     afterRedouble,
                                  longMajorForPassedHand,   notrumpOverTheirTransfer,
                                  passAtFourLevel,          unbidSuitForPassedTwoSuiter};

template <std::size_t N>
void runInOrder(FourthCallContext& ctx, const Rule (&rules)[N]) {
    for (Rule rule : rules) {
        if (ctx.callChosen) return;
        rule(ctx);
    }
}

}  // namespace

FourthCallRoute preferenceAndNewSuitGroup(FourthCallContext& ctx) {
    runInOrder(ctx, kPreferenceRules);
    runInOrder(ctx, kStrongHandRules);
    runInOrder(ctx, kNewSuitRules);
    return FourthCallRoute::NextGroup;
}
