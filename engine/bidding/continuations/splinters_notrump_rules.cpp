// The notrump group of the continuation with splinters: partner's last call was notrump and
// the opponents have bid over it. Slam and game in notrump after partner's 3NT over their
// two-level bid, the Lebensohl relay, new suits, notrump raises and passes.
#include <cstdint>

#include "engine/bidding/continuations/splinters_context.h"
#include "engine/bidding/responder_rebid/rebid_rule_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// ---- Terms.

std::int32_t points() {
    return sharedGlobal().bidderPoints;
}
std::int32_t hcp() {
    return sharedGlobal().bidderHcp;
}
bool freeSuitIsSuit(const SplinterContext& ctx) {
    return isSuitLetter(ctx.freeSuit);
}
// 4-3-3-3 or 4-4-3-2.
bool flatFourCardHand() {
    return notFour333() == 0 || notFour432() == 0;
}
// Their suit is our first singleton or our first void.
bool shortInTheirBidSuit(const SplinterContext& ctx) {
    return suitWithLength(1) == ctx.theirBidStrain || suitWithLength(0) == ctx.theirBidStrain;
}
// A cheapest-level bid in the free suit, or a jump to three (a jump shift) with the values
// over a one-level call, or over a two-level call in a lower strain. A long suit that is theirs
// leaves no free suit to bid: the seat passes.
void freeSuitWithJump(SplinterContext& ctx, bool values) {
    const AGlobal& g = sharedGlobal();
    if (!freeSuitIsSuit(ctx)) {
        splinterPass();
        return;
    }
    const bool room = g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < ctx.freeSuit);
    if (values && room) {
        setJumpShift(ctx.freeSuit);
        splinterBidAt(ctx, '3', ctx.freeSuit);
        return;
    }
    splinterBidAt(ctx, '1', ctx.freeSuit);
}

// N1-N3: partner's 3NT over their two-level bid, and the Lebensohl relay over it.
bool overTheirTwoLevelBid(SplinterContext& ctx, char partnerLevel) {
    const AGlobal& g = sharedGlobal();
    const bool benjaminDiamonds =
        ctx.theirBidStrain == kDiamondLetter && theirConvention("myBenjF");
    const bool afterPartnersThree = ctx.theirBidStrain != kClubLetter && partnerLevel == '3' &&
                                    ctx.longSuitLength < 7 && ctx.theirBidLevel == '2' &&
                                    ourSideFlagF();
    // Rule N1. 6NT with 20 and four aces, or 22 and three aces with their suit held short
    // without its ace; else notrump at the cheapest level.
    if (afterPartnersThree && !benjaminDiamonds && hcp() >= 19 && isBalanced() && aceCount() >= 3) {
        const Suit theirs = theirLastBidStrainIndex();
        const bool slam = hcp() >= 20 && (aceCount() == 4 || (hcp() >= 22 && aceCount() == 3 &&
                                                              workRank(theirs, 1) != kAce &&
                                                              lengthOfSuit(theirs) <= 2));
        splinterBidAt(ctx, slam ? '6' : '1', kNotrumpLetter);
        return true;
    }
    // Rule N2.
    if (afterPartnersThree && !benjaminDiamonds) {
        splinterPass();
        return true;
    }
    // Rule N3.
    if (ourConvention("myLebensohlF") && (ctx.pointsWithShortness <= 18 || ctx.losingTricks >= 9) &&
        ctx.theirBidStrain != kClubLetter && g.callLevel == '2' && ctx.theirBidLevel == '2' &&
        ourSideFlagF()) {
        splinterBidAt(ctx, '1', kClubLetter);
        return true;
    }
    return false;
}

// N4-N13: a passed hand's suit, the jump with a void in their suit, weak hands opposite a
// one-level notrump, 3NT and long-suit bids.
bool suitAndGameRules(SplinterContext& ctx, char partnerLevel) {
    const AGlobal& g = sharedGlobal();
    // Rule N4.
    if (isPassedHand() && points() <= 11 && g.callLevel == '1' && freeSuitIsSuit(ctx) &&
        workRank(ctx.longSuit, 1) >= kJack) {
        splinterBidAt(ctx, '1', ctx.freeSuit);
        return true;
    }
    // Rule N5.
    const char voidSuit = suitWithLength(0);
    if (g.combinedPoints >= 19 && ctx.longSuitLength >= 5 && workRank(ctx.longSuit, 2) >= kJack &&
        g.callLevel == '1' && ctx.longSuitStrain != ctx.theirCallAStrain &&
        ctx.longSuitStrain != ctx.theirBidStrain && partnerLevel == '1' && hasVoid() &&
        (voidSuit == ctx.theirBidStrain || voidSuit == ctx.theirCallAStrain)) {
        setJumpShift(ctx.freeSuit);
        splinterBidAt(ctx, '3', ctx.freeSuit);
        return true;
    }
    // Rule N6.
    if (points() <= 15 && partnerLevel == '1') {
        splinterPass();
        return true;
    }
    // Rule N7.
    if (g.levelAdvanced && points() >= 15 && g.callLevel <= '3' && partnerLevel == '2' &&
        (ctx.freeSuit == '0' || isMinorLetter(ctx.freeSuit)) &&
        (ctx.theirCallALevel > '1' ||
         (ctx.theirCallAStrain == kNotrumpLetter && g.callLevel <= '2'))) {
        splinterBidAt(ctx, '3', kNotrumpLetter);
        return true;
    }
    // Rule N8.
    if ((hcp() == 14 || hcp() == 15) && partnerMadeJumpShift() && ctx.freeSuit == '0') {
        splinterBidAt(ctx, '3', kNotrumpLetter);
        return true;
    }
    // Rule N9.
    if (ctx.pointsWithShortness >= 21 && ctx.longSuitLength >= 6 && g.callLevel <= '3' &&
        ctx.theirBidder == ctx.theirCallABidder) {
        freeSuitWithJump(ctx, hcp() >= 19);
        return true;
    }
    // Rule N10. Six of the suit with A-K-Q-J sixth, their suit short, the shortness to spare
    // and two aces. The shortness is two short suits: two voids, or two or more singletons
    // with either 21 points or the first singleton the ace or a low card. The singleton's
    // test qualifies the singletons, not a hand of its own: a single low singleton is no
    // more shortness than the single void that the rule leaves out.
    const bool shortness =
        hasTwoVoids() || (hasTwoOrMoreSingletons() &&
                          (ctx.pointsWithShortness >= 21 || !singletonHonourNotAce()));
    if (ctx.pointsWithShortness >= 19 && ctx.longSuitLength >= 6 &&
        workRank(ctx.longSuit, 4) == kJack && shortInTheirBidSuit(ctx) &&
        !isSetLetter(ctx.theirCallABidder) && shortness && aceCount() >= 2) {
        splinterBidAt(ctx, '6', ctx.freeSuit);
        return true;
    }
    // Rule N11.
    if (ctx.pointsWithShortness >= 19 && ctx.pointsWithShortness <= 25 && ctx.longSuitLength <= 6 &&
        isMinorLetter(ctx.longSuitStrain) && g.callLevel <= '3' && g.callStrain != kNotrumpLetter &&
        ctx.theirBidStrain != ctx.theirCallAStrain && checkTheirTransferOrBrozel(false) &&
        !hasVoid() && partnerIsPassedHand() && rhoIsPassedHand()) {
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        splinterBidAt(ctx, '3', kNotrumpLetter);
        return true;
    }
    // Rule N12.
    if (ctx.pointsWithShortness >= 20 && ctx.longSuitLength >= 6 &&
        workRank(ctx.longSuit, 2) >= kJack && g.callLevel <= '2') {
        splinterBidAt(ctx, '1', ctx.freeSuit);
        return true;
    }
    // Rule N13.
    if (isMajorLetter(ctx.freeSuit) && g.combinedPoints >= 13 && shortInTheirBidSuit(ctx) &&
        !isSetLetter(ctx.theirCallABidder)) {
        splinterBidAt(ctx, '1', ctx.freeSuit);
        return true;
    }
    return false;
}

// N14-N20: weak hands pass; then the free suit, 2NT, 3NT, the free suit with a jump, 2NT.
void closingRules(SplinterContext& ctx, char partnerLevel) {
    const AGlobal& g = sharedGlobal();
    // Rule N14.
    if ((points() <= 15 && ctx.freeSuit == '0') || ctx.theirCallALevel > '1' || isPassedHand()) {
        splinterPass();
        return;
    }
    // Rule N15. A long suit that is theirs leaves no free suit to bid: the seat passes.
    if ((ctx.longSuitLength >= 6 && points() <= 16 && partnerLevel == '3') ||
        (freeSuitIsSuit(ctx) && points() <= 16 && partnerLevel <= '2')) {
        splinterBidAt(ctx, '1', ctx.freeSuit);
        return;
    }
    // Rule N16.
    if (partnerLevel == '2' && (points() == 17 || points() == 18) && flatFourCardHand()) {
        splinterBidAt(ctx, '2', kNotrumpLetter);
        return;
    }
    // Rule N17.
    if (g.callLevel <= '3' && partnerLevel <= '3' &&
        ((points() >= 19 && flatFourCardHand()) ||
         (points() >= 18 && isMinorLetter(ctx.freeSuit) && ctx.longSuitLength <= 6))) {
        splinterBidAt(ctx, '3', kNotrumpLetter);
        return;
    }
    // Rule N18.
    if (g.callLevel <= '3' && freeSuitIsSuit(ctx) && ctx.freeSuit != theirLastBidStrain() &&
        points() >= 16 && partnerLevel <= '2') {
        freeSuitWithJump(ctx, points() >= 19);
        return;
    }
    // Rule N19.
    if (g.callLevel == '1' && (hcp() == 17 || hcp() == 18) &&
        (flatFourCardHand() || (notFour441() == 0 && atMostOneCardInTheirBidSuit()))) {
        splinterBidAt(ctx, '2', kNotrumpLetter);
        return;
    }
    // Rule N20.
    splinterPass();
}

}  // namespace

void splinterNotrumpGroup(SplinterContext& ctx) {
    ctx.referenceStrain = kNotrumpLetter;
    const char partnerLevel = ourLastCall(kCallLevel);
    if (overTheirTwoLevelBid(ctx, partnerLevel)) return;
    if (suitAndGameRules(ctx, partnerLevel)) return;
    closingRules(ctx, partnerLevel);
}
