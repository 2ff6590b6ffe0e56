// The jump-shift group of the continuation with splinters: partner has made a jump shift, or
// our side a jump bid. Without a free five-card suit the hand raises, rebids notrump or passes;
// with one it bids slam, asks for aces, splinters in the opponents' suit, raises partner's
// major with a fit, or shows the suit.
#include <cstdint>

#include "engine/bidding/continuations/splinters_context.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responder_rebid/rebid_rule_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// ---- Terms.

std::int32_t combined() {
    return sharedGlobal().combinedPoints;
}
std::int32_t points() {
    return sharedGlobal().bidderPoints;
}
std::int32_t hcp() {
    return sharedGlobal().bidderHcp;
}
bool currentByPartner() {
    return sharedGlobal().callBidder == partnerLetter();
}
bool weMadeTheNegativeDouble() {
    const AGlobal& g = sharedGlobal();
    return g.auctionCharC == g.actingLetter;
}
// The long suit headed by A-K-Q-J (the fourth card the jack).
bool longSuitSolid(const SplinterContext& ctx) {
    return workRank(ctx.longSuit, 4) == kJack;
}
// The opponents redoubled while our side's first-call flag stands: a raise then needs five
// trumps.
bool redoubledByThem() {
    const AGlobal& g = sharedGlobal();
    return g.auctionFlagA && g.redoublerLetter != g.actingLetter &&
           g.redoublerLetter != partnerLetter();
}
// Controls for a slam try in partner's suit: the ace, king or queen there; three aces, or two
// with partner's suit above clubs; and their suit covered unless the same opponent bid twice
// at the three level or higher.
bool controls(const SplinterContext& ctx) {
    const std::int32_t aces = aceCount();
    return workRank(ctx.partnerSuit, 1) > kJack &&
           (aces >= 3 || (aces == 2 && ctx.partnerStrain != kClubLetter)) &&
           (ctx.theirBidder != ctx.theirCallABidder || ctx.theirCallALevel < '3' || aces >= 3 ||
            checkTheirTransferOrBrozel(true));
}
// The splinter: the convention on, 20 combined below game, four cards in partner's major after
// his jump shift with our right-hand opponent passing, and a low singleton or a void in their
// suit.
bool splinterHolds(const SplinterContext& ctx) {
    const char theirs = ctx.theirBidStrain;
    const bool lowSingleton =
        suitWithLength(1) == theirs && workRank(strainIndex(theirs), 1) < kKing;
    return ourConvention("mySplinterF") && combined() >= 20 && !isGameContract() &&
           isMajorLetter(ctx.partnerStrain) && rhoPassedSinceMyBid() && partnerMadeJumpShift() &&
           ctx.lastCallSuitLength >= 4 && (lowSingleton || suitWithLength(0) == theirs);
}

// ---- Rule groups, each returning true when it ended the turn.

// J1-J3: after our negative double, partner's three-level bid passed without 16 combined and
// raised with them and shortness in their suit; 2NT with a balanced 14 and their suit stopped.
bool openingRules(SplinterContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // Rule J1.
    if (weMadeTheNegativeDouble() && g.callLevel >= '3' && currentByPartner() && combined() < 16) {
        splinterPass();
        return true;
    }
    // Rule J2.
    if (weMadeTheNegativeDouble() && g.callLevel >= '3' && !isGameContract() &&
        currentByPartner() && combined() >= 16 && shortInTheirStrain()) {
        raiseOurHighestSuitBid(ctx.partnerStrain);
        splinterBidAt(ctx, '1', ctx.partnerStrain);
        return true;
    }
    // Rule J3.
    const bool noFourCardMajorToShow =
        (lengthOf(kSpadeLetter) < 4 || ctx.theirBidStrain == kSpadeLetter) &&
        (lengthOf(kHeartLetter) < 4 || ctx.theirBidStrain == kHeartLetter);
    if (checkTheirTransferOrBrozel(true) && g.callLevel <= '2' && isBalanced() &&
        !isSetLetter(g.redoublerLetter) && hcp() >= 14 &&
        (ctx.partnerSuit < kClubs || g.callLevel > '2' || noFourCardMajorToShow)) {
        setOurSideFlagB();
        splinterBidAt(ctx, '2', kNotrumpLetter);
        return true;
    }
    return false;
}

// J4-J12: no free five-card suit.
void withoutFreeSuit(SplinterContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = ctx.partnerStrain;
    // Rule J4.
    if (partner == kNoStrain) {
        splinterPass();
        return;
    }
    // Rule J5.
    if (combined() >= 16 && isMajorLetter(partner)) {
        if (g.callLevel >= '4') {
            splinterPass();
        } else {
            splinterBidAt(ctx, '4', partner);
        }
        return;
    }
    // Rule J6.
    if (ctx.pointsWithShortness >= 18 && ctx.lastCallSuitLength >= 3 && isMinorLetter(partner) &&
        g.callLevel <= '4' && atMostOneCardInTheirBidSuit()) {
        if (currentByPartner() && g.callLevel == '3') setOurJumpBid();
        splinterBidAt(ctx, '5', partner);
        return;
    }
    // Rule J7.
    if (g.callLevel > '4' ||
        (g.callLevel == '4' && (g.callStrain > partner || currentByPartner()))) {
        splinterPass();
        return;
    }
    // Rule J8.
    if (points() < 14) {
        splinterPass();
        return;
    }
    // Rule J9.
    if (hcp() <= 23 && ctx.lastCallSuitLength <= 4 && isMinorLetter(partner) &&
        !isSetLetter(ctx.theirCallABidder) && ctx.theirBidLevel == '1' && g.callLevel == '3' &&
        currentByPartner() && ctx.longSuitLength <= 4 && checkTheirTransferOrBrozel(true) &&
        isBalanced() && partnerIsPassedHand()) {
        splinterPass();
        return;
    }
    // Rule J10.
    if (hcp() >= 17 && ctx.lastCallSuitLength >= 3 && isMinorLetter(partner) &&
        g.callLevel <= '3' && ctx.longSuitLength <= 4 && checkTheirTransferOrBrozel(true) &&
        isBalanced()) {
        splinterBidAt(ctx, '1', kNotrumpLetter);
        return;
    }
    // Rule J11.
    if (partner == kHeartLetter && lengthOf(kSpadeLetter) >= 4 && ctx.lastCallSuitLength <= 3 &&
        workRank(kSpades, 2) >= kJack && g.callLevel == '2' && currentByPartner()) {
        splinterBidAt(ctx, '1', kSpadeLetter);
        return;
    }
    // Rule J12.
    splinterBidAt(ctx, '1', partner);
}

// J13-J18: slam bids and the ace ask with a free suit, or a pass without the values.
bool slamRules(SplinterContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = ctx.partnerStrain;
    // Rule J13.
    if (hcp() >= 22 && ctx.longSuitLength >= 7 && longSuitSolid(ctx) && aceCount() == 4 &&
        hasSingleton() && !singletonHonourNotAce()) {
        splinterBidAt(ctx, '6', ctx.longSuitStrain);
        return true;
    }
    // Rule J14.
    if (combined() >= 23 &&
        ((ctx.longSuitLength >= 7 && longSuitSolid(ctx)) ||
         (isMajorLetter(partner) && partner == ctx.freeSuit)) &&
        !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.bidStrain);
        raiseOurHighestSuitBid(ctx.freeSuit);
        if (!ctx.decided) {
            splinterPass();
        } else {
            splinterCloseWithBid(ctx);
        }
        return true;
    }
    // Rule J15.
    if (ctx.freeSuit != partner && points() <= 13) {
        splinterPass();
        return true;
    }
    // Rule J16.
    if (g.callLevel == '4' && g.callStrain < partner && !currentByPartner() && combined() >= 16 &&
        isMajorLetter(partner) && ctx.lastCallSuitLength >= 3) {
        splinterBidAt(ctx, '1', partner);
        return true;
    }
    // Rule J17.
    if (combined() >= 23 && ctx.freeSuit == partner && isGameContract()) {
        ctx.referenceStrain = ctx.freeSuit;
        splinterBidAt(ctx, combined() >= 26 ? '7' : '6', ctx.freeSuit);
        return true;
    }
    // Rule J18.
    if (ourSideFlagF() && ctx.freeSuit == partner && isGameContract() &&
        ctx.pointsWithShortness <= 15) {
        splinterPass();
        return true;
    }
    return false;
}

// J19-J22: the splinter, the raise to four of partner's major, the ace ask with a singleton in
// their suit, and a pass at game.
bool splinterRules(SplinterContext& ctx) {
    const char partner = ctx.partnerStrain;
    // Rule J19.
    if (splinterHolds(ctx)) {
        chooseSplinterBid(ctx.decided, ctx.bidStrain);
        if (!ctx.decided) {
            splinterPass();
        } else {
            splinterCloseWithBid(ctx);
        }
        return true;
    }
    // Rule J20.
    const bool raiseValues =
        combined() >= 17 &&
        (!isGameContract() || (theirSideVulnerable() && !rhoPassedSinceMyBid()));
    if (isMajorLetter(partner) && partnerMadeJumpShift() && ctx.lastCallSuitLength >= 4 &&
        raiseValues && (!redoubledByThem() || ctx.lastCallSuitLength >= 5)) {
        raiseOurHighestSuitBid(partner);
        splinterBidAt(ctx, '4', partner);
        return true;
    }
    // Rule J21.
    const std::int32_t aces = aceCount();
    if (ctx.lastCallSuitLength >= 5 && combined() >= 22 &&
        suitWithLength(1) == ctx.theirBidStrain && !singletonHonourNotAce() &&
        (aces >= 2 || (aces == 1 && partner != kClubLetter && holdsKingInOurHighestSuit())) &&
        !slamAskUnsafe()) {
        raiseOurHighestSuitBid(partner);
        splinterAskForAces(ctx);
        return true;
    }
    // Rule J22.
    if (isGameContract() && rhoPassedSinceMyBid()) {
        splinterPass();
        return true;
    }
    return false;
}

// J23-J26: a good fit for partner's major below game.
bool fitRules(SplinterContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = ctx.partnerStrain;
    if (combined() < 16 || !isMajorLetter(partner) || ctx.lastCallSuitLength < 4 ||
        isGameContract() || (redoubledByThem() && ctx.lastCallSuitLength < 5)) {
        return false;
    }
    // Rule J23.
    if (points() >= 15 && isBalanced() && g.callLevel <= '3' && checkTheirTransferOrBrozel(true)) {
        splinterBidAt(ctx, '1', kNotrumpLetter);
        return true;
    }
    // Rule J24.
    if (points() >= 18 && workRank(ctx.longSuit, 1) >= kQueen &&
        workRank(ctx.longSuit, 2) >= kTen) {
        setOurSideFlagB();
        splinterBidAt(ctx, '1', ctx.freeSuit);
        return true;
    }
    // Rule J25. Game with a jump over partner's two-level bid; else the cheapest raise.
    if (ctx.lastCallSuitLength >= 3 && workRank(ctx.partnerSuit, 3) >= kJack && combined() >= 18) {
        char level = '1';
        if (currentByPartner() && g.callLevel == '2') {
            level = '4';
            setOurJumpBid();
        }
        raiseOurHighestSuitBid(partner);
        splinterBidAt(ctx, level, partner);
        return true;
    }
    // Rule J26.
    splinterPass();
    return true;
}

// J27-J32: the rest with a free suit.
void closingRules(SplinterContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char partner = ctx.partnerStrain;
    // Rule J27.
    if (ctx.longSuitLength == 5 && isMinorLetter(ctx.longSuitStrain) && isMajorLetter(partner) &&
        ctx.lastCallSuitLength >= 2) {
        splinterPass();
        return;
    }
    const bool slamTry = combined() >= 20 && ctx.theirBidStrain == ctx.theirCallAStrain &&
                         ctx.lastCallSuitLength >= 3 && controls(ctx) &&
                         !theirConvention("myACOLF") && atMostOneCardInTheirBidSuit() &&
                         partnerMadeJumpShift();
    // Rule J28. Game in partner's major with a jump when their strain is below it; else the
    // cheapest raise.
    if (slamTry && isMajorLetter(partner) && g.callLevel <= '3' && ctx.longSuitLength <= 6 &&
        isMinorLetter(ctx.longSuitStrain) && playingTricksLongSuit() + ctx.longSuitLength >= 10) {
        char level = '1';
        if (g.callStrain < partner) {
            level = '4';
            raiseOurHighestSuitBid(partner);
            setOurJumpBid();
        }
        splinterBidAt(ctx, level, partner);
        return;
    }
    // Rule J29.
    if (slamTry && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(partner);
        splinterAskForAces(ctx);
        return;
    }
    // Rule J30.
    if (g.callLevel <= '3' && isMinorLetter(partner) && ctx.lastCallSuitLength >= 5 &&
        combined() >= 19 && partnerMadeJumpShift()) {
        raiseOurHighestSuitBid(partner);
        splinterBidAt(ctx, '1', partner);
        return;
    }
    // Rule J31.
    if (g.callLevel >= '3' && !currentByPartner() && isMinorLetter(partner) &&
        ctx.lastCallSuitLength <= 2 && theirHighestSuitBid() != kNoStrain &&
        ctx.freeSuit < g.callStrain && ctx.longSuitLength <= 6 && ctx.pointsWithShortness <= 18 &&
        ourSideVulnerable()) {
        splinterPass();
        return;
    }
    // Rule J32.
    setOurSideFlagB();
    splinterBidAt(ctx, '1', ctx.freeSuit);
}

}  // namespace

void splinterJumpShiftGroup(SplinterContext& ctx) {
    if (openingRules(ctx)) return;
    if (ctx.freeSuit == '0') {
        withoutFreeSuit(ctx);
        return;
    }
    if (slamRules(ctx)) return;
    if (splinterRules(ctx)) return;
    if (fitRules(ctx)) return;
    closingRules(ctx);
}
