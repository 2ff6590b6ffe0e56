// The suit group of the continuation with splinters, first rules: partner bid a suit, or has
// no call of his own. A two-suiter opposite a passed partner passes high in the auction; then
// the answers to partner's cue bid, strong notrump and jump rules, the rules by strength, and
// the strong hands.
#include <cstdint>

#include "engine/bidding/continuations/splinters_context.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/responder_rebid/rebid_rule_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

// ---- Terms.

std::int32_t points() {
    return sharedGlobal().bidderPoints;
}
std::int32_t hcp() {
    return sharedGlobal().bidderHcp;
}
bool hasCall(const SplinterContext& ctx) {
    return ctx.partnerStrain != kNoStrain;
}
bool currentByPartner() {
    return sharedGlobal().callBidder == partnerLetter();
}
bool balancedOrFiveFourTwoTwo() {
    return isBalanced() || notFive422() == 0;
}
bool fourThreeThreeThree() {
    return notFour333() == 0;
}
bool longSuitMinor(const SplinterContext& ctx) {
    return isMinorLetter(ctx.longSuitStrain);
}
// A major long suit, or equal longest suits.
bool longSuitMajorOrTied(const SplinterContext& ctx) {
    return ctx.longSuit == kNoSuit || isMajorLetter(ctx.longSuitStrain);
}
std::int32_t longSuitTricks(const SplinterContext& ctx) {
    return playingTricksLongSuit() + ctx.longSuitLength;
}
// Partner's suit again at the cheapest level, our highest suit named raised to it.
void raisePartner(SplinterContext& ctx, char level = '1') {
    raiseOurHighestSuitBid(ctx.partnerStrain);
    splinterBidAt(ctx, level, ctx.partnerStrain);
}

// ---- Rule groups, each returning true when it ended the turn.

// S1-S9: strong notrump and jump rules.
bool strongNotrumpAndJumps(SplinterContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = ctx.partnerStrain;
    const char longStrain = ctx.longSuitStrain;
    // Rule S1. 2NT with 21-22 (or 23 without 4-3-3-3), 3NT with 24 (or 23 with 4-3-3-3).
    if ((points() >= 22 || (points() == 21 && fourThreeThreeThree())) &&
        balancedOrFiveFourTwoTwo() && g.callLevel == '1' && checkTheirTransferOrBrozel(true)) {
        const bool three = points() >= 24 || (points() == 23 && fourThreeThreeThree());
        setJumpShift(kNotrumpLetter);
        splinterBidAt(ctx, three ? '3' : '2', kNotrumpLetter);
        return true;
    }
    // Rule S2.
    const bool notrumpShape = isMinorLetter(partner) ||
                              (ctx.lastCallSuitLength <= 3 && longSuitMinor(ctx)) ||
                              (fourThreeThreeThree() && ctx.longSuit != ctx.partnerSuit);
    if (hasCall(ctx) && hcp() >= 19 && hcp() <= 21 && balancedOrFiveFourTwoTwo() &&
        (g.callLevel <= '2' || (ourSavedCallA(kCallLevel) == '2' && g.callLevel <= '3')) &&
        notrumpShape && checkTheirTransferOrBrozel(true)) {
        splinterBidAt(ctx, '1', kNotrumpLetter);
        return true;
    }
    // Rule S3.
    if (g.levelAdvanced && ctx.theirBidStrain == kNotrumpLetter && ctx.theirBidLevel == '1' &&
        g.callStrain < partner && g.callStrain == theirHighestSuitBid() &&
        ctx.lastCallSuitLength >= 4 && g.combinedPoints >= 16) {
        raisePartner(ctx);
        return true;
    }
    // Rule S4. A cue bid of their suit with a solid minor and no stopper.
    if (longSuitMinor(ctx) && workRank(ctx.longSuit, 5) == kTen && ctx.pointsWithShortness >= 20 &&
        hasCall(ctx) && majorOrNotrump(ctx.theirBidStrain) && longStrain != partner &&
        longStrain != ctx.theirBidStrain && ctx.lastCallSuitLength <= 2 &&
        ctx.longSuitLength <= 6 && g.callLevel <= '2' && !hasVoid() &&
        !checkTheirTransferOrBrozel(true)) {
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        splinterBidAt(ctx, '1', ctx.theirBidStrain);
        return true;
    }
    // Rule S5.
    if (hasCall(ctx) && longStrain != partner && longStrain != ctx.theirBidStrain &&
        longStrain != ctx.theirCallAStrain && hcp() >= 16 && hcp() <= 18 &&
        ctx.longSuitLength >= 5 && ctx.lastCallSuitLength <= 3 && g.callLevel == '1') {
        splinterBidAt(ctx, '1', longStrain);
        return true;
    }
    // Rule S6.
    if (longSuitMinor(ctx) && hasCall(ctx) && partner != longStrain &&
        !isSetLetter(ctx.theirCallABidder) && points() >= 19 && ctx.longSuitLength <= 6 &&
        ctx.lastCallSuitLength <= 3 && g.callLevel <= '2' && !hasVoid() && partnerIsPassedHand() &&
        checkTheirJacobyTransfer(true)) {
        splinterBidAt(ctx, '1', kNotrumpLetter);
        return true;
    }
    // Rule S7. A jump shift in a good major after partner's minor.
    const bool goodLongSuit = (ctx.longSuitLength >= 5 && workRank(ctx.longSuit, 3) == kQueen &&
                               workRank(ctx.longSuit, 1) == kAce) ||
                              (ctx.longSuitLength >= 6 && longSuitTricks(ctx) >= 10);
    if (isMinorLetter(partner) && longSuitMajorOrTied(ctx) && !isSetLetter(ctx.theirCallABidder) &&
        hcp() >= 19 && hcp() <= 21 && ctx.lastCallSuitLength <= 3 && goodLongSuit &&
        g.callLevel <= '2') {
        const bool higherCall = g.callStrain > longStrain;
        char level = '4';
        if (g.callLevel == '1') {
            level = higherCall ? '2' : '3';
        } else if (higherCall) {
            level = '3';
        }
        setJumpShift(longStrain);
        splinterBidAt(ctx, level, longStrain);
        return true;
    }
    // Rule S8.
    if (points() >= 19 && points() <= 21 && hasCall(ctx) && partner != longStrain &&
        longStrain != ctx.theirBidStrain && longStrain != ctx.theirCallAStrain &&
        ctx.longSuitLength >= 5 && (ctx.lastCallSuitLength <= 3 || isMajorLetter(longStrain)) &&
        g.callLevel <= '2') {
        const bool higherCall = g.callStrain > longStrain;
        if (g.callLevel == '2' && higherCall) {
            setJumpShift(longStrain);
            splinterBidAt(ctx, '4', longStrain);
            return true;
        }
        if (hcp() >= 16 && hcp() <= 18 && !isSetLetter(ctx.theirCallABidder)) {
            // The suit at the cheapest level, noted as our saved call E without the closing
            // bookkeeping.
            sharedGlobal().newBidLevel = '1';
            makeCall(longStrain);
            saveCallE();
            return true;
        }
        setJumpShift(longStrain);
        splinterBidAt(ctx, g.callLevel == '2' || higherCall ? '3' : '2', longStrain);
        return true;
    }
    // Rule S9.
    if (g.levelAdvanced && g.callLevel == '3' && ourLastCall(kCallLevel) == '3' &&
        g.auctionCharC == g.actingLetter && ctx.pointsWithShortness >= 15 &&
        ctx.stoppedSuits >= 3 && isMajorLetter(partner) && isBalanced()) {
        splinterBidAt(ctx, '1', kNotrumpLetter);
        return true;
    }
    return false;
}

// S10-S19: by strength, up to 15 points counting shortness and some stronger hands' calls.
bool byStrength(SplinterContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = ctx.partnerStrain;
    const std::int32_t pws = ctx.pointsWithShortness;
    // Rule S10.
    if (pws <= 15 && ctx.lastCallSuitLength <= 5 && ourLastCall(kCallLevel) > '2' &&
        isSetLetter(ctx.theirCallALevel) && isPassedHand() && partnerIsPassedHand()) {
        splinterPass();
        return true;
    }
    // Rule S11.
    if (pws <= 15 && ctx.theirCallALevel > '2' && !ourSideMadeJumpBid() && !currentByPartner()) {
        splinterPass();
        return true;
    }
    // Rule S12.
    if (pws <= 15 && !hasCall(ctx) &&
        (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < ctx.freeSuit)) &&
        isSuitLetter(ctx.freeSuit) && rhoPassedSinceMyBid()) {
        splinterBidAt(ctx, '1', ctx.freeSuit);
        return true;
    }
    // Rule S13.
    if (isPassedHand() && ctx.lastCallSuitLength >= 4 && pws >= 10 && hasCall(ctx) &&
        !isSetLetter(theirSeatMark()) && currentCallByOpponent() &&
        (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < partner))) {
        raisePartner(ctx);
        return true;
    }
    // Rule S14.
    if (currentByPartner() && g.callLevel == '3' && ctx.lastCallSuitLength <= 4 &&
        isMinorLetter(partner) && hcp() >= 16 && isBalanced() && checkTheirJacobyTransfer(true)) {
        splinterBidAt(ctx, '1', kNotrumpLetter);
        return true;
    }
    // Rule S15. A double of their one-level notrump.
    if (currentCallByOpponent() && g.callLevel == '1' && g.callStrain == kNotrumpLetter &&
        majorOrNotrump(ctx.theirBidStrain) && !isSetLetter(theirSeatMark()) && !hasCall(ctx) &&
        hcp() >= 16 && isBalanced()) {
        recordDoubleOrRedouble();
        finishCallBookkeeping();
        saveCallE();
        return true;
    }
    // Rule S16.
    if (pws >= 15 && ctx.longSuitLength >= 6 && !hasCall(ctx) && longSuitTricks(ctx) >= 9 &&
        g.callLevel == '2' && ctx.theirCallAStrain == ctx.theirBidStrain &&
        suitWithLength(0) == ctx.theirBidStrain) {
        splinterBidAt(ctx, '1', ctx.longSuitStrain);
        return true;
    }
    // Rule S17.
    if (pws >= 10 && isMajorLetter(partner) && partner == equalTwoSuiterTopSuit() &&
        partnerIsPassedHand() && isMinorLetter(ctx.theirBidStrain) &&
        ctx.theirBidStrain == ctx.theirCallAStrain && !isSetLetter(g.auctionCharB) &&
        !isSetLetter(theirSeatMark()) && lengthOfSuit(theirLastBidStrainIndex()) <= 2) {
        raisePartner(ctx);
        return true;
    }
    // Rule S18. The long major, or on equal suits a four-card major.
    if (pws >= 13 && !hasCall(ctx) && g.callLevel == '2' && isMinorLetter(ctx.theirCallAStrain) &&
        ctx.theirCallAStrain == ctx.theirBidStrain && atMostOneCardInTheirBidSuit() &&
        longSuitMajorOrTied(ctx)) {
        const std::int32_t spades = lengthOf(kSpadeLetter);
        const std::int32_t hearts = lengthOf(kHeartLetter);
        char strain = ctx.longSuitStrain;
        if (ctx.longSuit == kNoSuit) {
            strain = spades >= 4 && spades >= hearts ? kSpadeLetter
                     : hearts >= 4                   ? kHeartLetter
                                                     : kNoStrain;
        }
        if (strain == kNoStrain) {
            splinterPass();
        } else {
            splinterBidAt(ctx, '1', strain);
        }
        return true;
    }
    // Rule S19.
    if (pws < 16) {
        splinterPass();
        return true;
    }
    return false;
}

// P1-P9: strong hands (19 or more counting shortness), before the unbalanced and balanced
// rule sections.
bool strongHands(SplinterContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = ctx.partnerStrain;
    const std::int32_t pws = ctx.pointsWithShortness;
    const bool theirCallA = isSetLetter(ctx.theirCallAStrain);
    // Rule P1.
    if (theirCallA && partnerIsPassedHand() && isSetLetter(theirSeatMark()) &&
        ctx.highSuit != kNoStrain && pws <= 24) {
        splinterPass();
        return true;
    }
    // Rule P2.
    if (partnerIsPassedHand() && currentByPartner() && theirCallA && ctx.highSuit != kNoStrain &&
        pws <= 24 && isSetLetter(theirSavedCallE(kCallLetter))) {
        splinterPass();
        return true;
    }
    // Rule P3.
    if (partnerIsPassedHand() && theirCallA && ctx.highSuit == kNoStrain && hasCall(ctx) &&
        pws == 19 && ctx.lastCallSuitLength <= 3 && g.callBidder == kDoubledMark) {
        splinterPass();
        return true;
    }
    // Rule P4.
    if (isSeatLetter(g.weakJumpOvercallLetter()) && ctx.longSuitLength >= 6 &&
        longSuitMajorOrTied(ctx) && ctx.highSuit == kNoStrain &&
        (isMinorLetter(partner) || !hasCall(ctx)) && g.callLevel <= '4' &&
        !partnerMadeJumpShift() && rhoPassedSinceMyBid()) {
        splinterBidAt(ctx, '1', ctx.longSuitStrain);
        return true;
    }
    // Rule P5.
    if (ctx.theirBidLevel > '2' && g.combinedPoints <= 24 && ctx.lastCallSuitLength >= 4 &&
        !partnerMadeJumpShift() && rhoPassedSinceMyBid()) {
        splinterPass();
        return true;
    }
    // Rule P6. Six of partner's suit with its ace and king, three aces and three kings.
    if (pws >= 23 && aceCount() >= 3 && kingCount() >= 3 && ctx.lastCallSuitLength >= 4 &&
        workRank(ctx.partnerSuit, 1) == kAce && workRank(ctx.partnerSuit, 2) == kKing &&
        !hasVoid() && !hasSingleton() && checkTheirTransferOrBrozel(true) &&
        ourSavedCallA(kCallLevel) == '3' &&
        (!isSetLetter(ctx.theirCallABidder) || checkTheirTransferOrBrozel(false))) {
        raisePartner(ctx, '6');
        return true;
    }
    // Rule P7: an unbalanced hand goes on to the competitive actions' entry test.
    if (!isBalanced()) return false;
    // Rule P8.
    if (g.callLevel <= '2' &&
        ((ourSideFlagF() && ctx.theirBidStrain != kClubLetter) || isSetLetter(g.redoublerLetter)) &&
        ctx.longSuitStrain != partner && (points() == 19 || points() == 20)) {
        if (rhoPassedSinceMyBid() && checkTheirTransferOrBrozel(false)) {
            splinterBidAt(ctx, '1', kNotrumpLetter);
        } else {
            splinterPass();
        }
        return true;
    }
    // Rule P9.
    if ((isMinorLetter(ctx.theirBidStrain) || ctx.theirBidStrain == kNoStrain ||
         !isSetLetter(ctx.theirBidStrain)) &&
        partner == kHeartLetter && ctx.freeSuit == kSpadeLetter && ctx.lastCallSuitLength <= 3 &&
        workRank(kSpades, 2) >= kJack) {
        splinterBidAt(ctx, '1', kSpadeLetter);
        return true;
    }
    // Rule P10: a balanced hand goes on to the balanced strong rules.
    return false;
}

}  // namespace

void splinterSuitGroup(SplinterContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // Rule S0. A two-suiter opposite a passed partner, without 19 points, passes when the
    // auction is already above its top suit at the three level.
    const char twoSuiter = equalTwoSuiterTopSuit();
    if (!hasCall(ctx) && partnerIsPassedHand() && twoSuiter != '0' &&
        (g.callLevel >= '4' || (g.callLevel == '3' && g.callStrain > twoSuiter)) && points() < 19) {
        splinterPass();
        return;
    }
    if (splinterCueBidAnswers(ctx)) return;
    if (strongNotrumpAndJumps(ctx)) return;
    if (byStrength(ctx)) return;
    // Rule S20: 16 to 18 points counting shortness go on to the unbalanced rules, never as a
    // strong hand, and to the fall-back rules when those choose nothing.
    if (ctx.pointsWithShortness <= 18) {
        if (!splinterUnbalancedSection(ctx, true)) splinterFallbackSection(ctx, false);
        return;
    }
    if (strongHands(ctx)) return;
    // Rule P10: a balanced strong hand meets the balanced strong rules first. Rule P7, and the
    // hands they leave undecided: the competitive actions when their entry test lets the hand
    // in, otherwise the unbalanced rules, and last the fall-back rules.
    if (isBalanced() && splinterBalancedStrongSection(ctx)) return;
    if (splinterCompetitiveSection(ctx)) return;
    if (splinterUnbalancedSection(ctx, false)) return;
    splinterFallbackSection(ctx, true);
}
