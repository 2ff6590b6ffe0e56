// The shapely strong hands of the suit group of the continuation with splinters: strong hands
// the unbalanced rules did not take (equal longest suits, or more than eight half losers), not
// 5-3-3-2, 4-3-3-3 or 4-4-3-2. First rules: over an opponent's jump shift, the free major over
// partner's minor, the ace ask with a king doubleton in their minor, the passes of partner's
// game and of their redouble, the cue bid with their suit's ace, and the jump raise. Then the
// long suit, the free suit, notrump with their suit stopped, the rules over the four level,
// and otherwise the forcing cue bid of their suit.
#include <cstddef>
#include "engine/bidding/continuations/splinters_context.h"
#include "engine/bidding/continuations/splinters_strong_terms.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

using namespace splinter_terms;

namespace {

// Partner's suit two levels above the current call as our side's jump bid, one level lower
// over an opponent's call below that suit.
void jumpRaise(SplinterContext& ctx, char strainToRaise) {
    AGlobal& g = sharedGlobal();
    ctx.bidStrain = strainToRaise;
    ctx.decided = 1;
    setOurJumpBid();
    raiseTwoLevels();
    if (currentCallByOpponent() && strain() < strainToRaise) --g.newBidLevel;
    splinterCloseWithBid(ctx);
}

// Support for partner's suit: four cards, or three headed by the queen or better.
bool goodSupport(const SplinterContext& ctx) {
    return ctx.lastCallSuitLength >= 4 ||
           (ctx.lastCallSuitLength == 3 && partnerCard(ctx, 1) >= kQueen);
}

// The double of their four-level contract after their jump: recorded as the side's bid and
// the contract saved, the doubler marked. Only an opponent's undoubled bid is doubled; else
// the seat passes.
void doubleTheirJumpedContract() {
    if (!currentCallByOpponent()) {
        splinterPass();
        return;
    }
    const std::size_t before = sharedGlobal().auctionHistory.size();
    recordDoubleOrRedouble();
    if (sharedGlobal().auctionHistory.size() == before) {
        splinterPass();
        return;
    }
    recordContractAsSideBid();
    saveContract();
    recordDouble();
}

// F1-F7. True when a rule ended the turn.
bool firstRules(SplinterContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t pws = ctx.pointsWithShortness;
    const std::int32_t support = ctx.lastCallSuitLength;
    // Rule F1. Over an opponent's jump shift: partner's suit with four, the long suit over their
    // three-level call with 20 counting shortness and a doubleton at most, else a pass.
    if (eitherOpponentMadeJumpShift()) {
        if (support >= 4) {
            splinterBidAt(ctx, '1', ctx.partnerStrain);
        } else if (ctx.theirBidder == ctx.theirCallABidder && ctx.theirCallALevel == '3' &&
                   support <= 2 && pws >= 20) {
            splinterBidAt(ctx, '1', ctx.longSuitStrain);
        } else {
            splinterPass();
        }
        return true;
    }
    // Rule F2. The free major over partner's minor; a jump to three in a six-card suit.
    if (partnerMinor(ctx) && isMajorLetter(ctx.freeSuit) && level() <= '3' &&
        !(!currentByPartner() && strain() == ctx.freeSuit) && !ourSideMadeJumpBid() &&
        !partnerMadeJumpShift()) {
        if (ctx.longSuitLength >= 6 && support <= 3 && level() <= '2') {
            setJumpShift(ctx.longSuitStrain);
            splinterBidAt(ctx, '3', ctx.longSuitStrain);
        } else {
            setOurSideFlagB();
            splinterBidAt(ctx, '1', ctx.freeSuit);
        }
        return true;
    }
    // Rule F3. The ace ask over the four level with the king doubleton of their minor.
    if (partnerMajor(ctx) && level() == '4' && !isSetLetter(g.auctionCharB) &&
        ourLastCall(kCallLevel) == '4' && support >= 3 && pws >= 21 &&
        !isSetLetter(ctx.theirCallABidder) &&
        (isMinorLetter(ctx.theirBidStrain) || theirStrainNone(ctx)) && aceCount() >= 2 &&
        kingDoubletonSuit() == ctx.theirBidStrain) {
        raiseOurHighestSuitBid(ctx.partnerStrain);
        splinterAskForAces(ctx);
        return true;
    }
    // Rule F4. Partner's game without a jump of ours, or their redouble, with 21 combined.
    if (support <= 5 && ((currentByPartner() && isGameContract() && combined() <= 21 &&
                          !ourSideMadeJumpBid() && !partnerMadeJumpShift()) ||
                         (support <= 4 && combined() <= 21 && theirFirstSeatRedoubled()))) {
        splinterPass();
        return true;
    }
    // Rule F5. The cue bid of their suit, holding its ace, with three aces and partner's king.
    if (currentByPartner() && aceCount() >= 3 && kingCount() >= 2 && support >= 5 &&
        partnerCard(ctx, 2) == kKing && ourSavedCallA(kCallLevel) == '3' &&
        ctx.theirBidder == ctx.theirCallABidder && ctx.theirCallAStrain == ctx.theirBidStrain &&
        cardOf(ctx.theirBidStrain, 1) == kAce) {
        setOurSideGameForcing(1);
        splinterCueBid(ctx, ctx.theirBidStrain);
        return true;
    }
    // Rule F6.
    if (support <= 5 && currentCallByOpponent() && level() == '2' &&
        ctx.theirCallABidder == kRedoubledMark && pws <= 21 && ourSavedCallA(kCallLevel) == '1') {
        splinterPass();
        return true;
    }
    // Rule F7. The jump raise with four trumps; one level lower over their call below his suit.
    if (support >= 4 && (level() <= '2' || (currentByPartner() && ctx.theirCallALevel <= '2'))) {
        jumpRaise(ctx, ctx.partnerStrain);
        return true;
    }
    return false;
}

// F8-F17: the long suit, the free suit, partner's suit, passes at the three level, the two-
// suiter and notrump.
bool suitAndNotrumpRules(SplinterContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t pws = ctx.pointsWithShortness;
    const std::int32_t support = ctx.lastCallSuitLength;
    const bool longSuitNotOurs = ctx.longSuit != ourLastBidStrainIndex();
    // Rule F8.
    if (hasCall(ctx) && ctx.longSuitLength >= 6 && rhoPassedSinceMyBid() && longSuitNotOurs &&
        (level() <= '2' || currentByPartner())) {
        g.newBidLevel = '1';
        jumpShiftOrCueInLongSuit(ctx.bidStrain, ctx.decided);
        splinterCloseWithBid(ctx);
        return true;
    }
    // Rule F9.
    if (hasCall(ctx) && ctx.longSuitLength >= 6 && support <= 3 && !rhoPassedSinceMyBid() &&
        longSuitNotOurs && ctx.longSuitStrain < strain()) {
        splinterBidAt(ctx, '1', ctx.longSuitStrain);
        return true;
    }
    // Rule F10.
    if (isSuitLetter(ctx.freeSuit) && !hasCall(ctx)) {
        splinterBidAt(ctx, '1', ctx.freeSuit);
        return true;
    }
    // Rule F11. Partner's suit is our free suit: game with 22 combined, a jump raise with 19.
    if (isSuitLetter(ctx.freeSuit) && ctx.freeSuit == ctx.partnerStrain) {
        raiseOurHighestSuitBid(ctx.freeSuit);
        if (combined() >= 22 && (level() <= '3' || (level() == '4' && strain() < ctx.freeSuit))) {
            splinterBidAt(ctx, '4', ctx.freeSuit);
        } else if (combined() >= 19 && combined() <= 21 && level() <= '2') {
            jumpRaise(ctx, ctx.freeSuit);
        } else {
            splinterBidAt(ctx, '1', ctx.freeSuit);
        }
        return true;
    }
    // Rule F12.
    const bool theirThreeBelowFree =
        !currentByPartner() && level() == '3' && strain() < ctx.freeSuit;
    if (theirThreeBelowFree && pws >= 20 && ctx.theirBidder == ctx.theirCallABidder &&
        isSuitLetter(ctx.freeSuit) && ctx.freeSuit != ctx.partnerStrain && support >= 4) {
        splinterBidAt(ctx, '1', ctx.freeSuit);
        return true;
    }
    // Rule F13.
    if (theirThreeBelowFree && isMinorLetter(ctx.freeSuit) && ctx.freeSuit != ctx.theirBidStrain &&
        isMinorLetter(ctx.theirBidStrain) && ctx.theirCallABidder == ctx.theirBidder && pws >= 20 &&
        partnerMajor(ctx) && goodSupport(ctx)) {
        splinterBidAt(ctx, '1', ctx.partnerStrain);
        return true;
    }
    // Rule F14.
    if (!currentByPartner() && level() == '3' && pws <= 21 &&
        ctx.theirCallABidder == ctx.theirBidder) {
        splinterPass();
        return true;
    }
    // Rule F15. The equal two-suiter's top suit, or another suit when that is theirs.
    const char top = equalTwoSuiterTopSuit();
    if (currentByPartner() && level() <= '2' && pws >= 16 && support <= 3 && top != '0') {
        splinterBidAt(ctx, '1', top == ctx.theirBidStrain ? unbidSuitFiveOrGoodFourExcept() : top);
        return true;
    }
    // Rule F16. Notrump with their suit stopped; 3NT over partner's suit with a 4-4-4-1 hand
    // short in it.
    if ((!isSetLetter(ctx.theirCallABidder) || ctx.theirCallAStrain == ctx.theirBidStrain) &&
        stopper(true) && level() <= '3') {
        if (pws >= 21 && currentByPartner() && strain() != kNotrumpLetter && notFour441() == 0 &&
            strain() == suitWithLength(1)) {
            if (level() == '2') setJumpShift(kNotrumpLetter);
            splinterBidAt(ctx, '3', kNotrumpLetter);
        } else {
            splinterBidAt(ctx, '1', kNotrumpLetter);
        }
        return true;
    }
    // Rule F17.
    if (isSetLetter(ctx.theirCallABidder) && ctx.theirCallAStrain != ctx.theirBidStrain &&
        stopper(true) && stopper(false) && level() <= '3') {
        splinterBidAt(ctx, '1', kNotrumpLetter);
        return true;
    }
    return false;
}

// F18-F30: the four level, partner's major and the passes; otherwise the cue bid.
void lastRules(SplinterContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t pws = ctx.pointsWithShortness;
    const std::int32_t support = ctx.lastCallSuitLength;
    const bool major = partnerMajor(ctx);
    const bool afterOurFour = major && level() == '4' && ourLastCall(kCallLevel) == '4';
    const char singleton = suitWithLength(1);
    // Rule F18.
    if (!hasCall(ctx) && level() >= '4') {
        splinterPass();
        return;
    }
    // Rule F19.
    if (afterOurFour && support <= 3 && ctx.theirBidStrain != singleton && hcp() <= 20 &&
        singletonHonourNotAce()) {
        splinterPass();
        return;
    }
    // Rule F20. The ace ask after our four-level call.
    if (afterOurFour && support >= 3 &&
        !(theirSideMadeJumpBid() && ctx.theirBidStrain != singleton) && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.partnerStrain);
        splinterAskForAces(ctx);
        return;
    }
    // Rule F21.
    if (major && !currentByPartner() && level() == '3' && pws >= 17 &&
        ourLastCall(kCallLevel) == '2' && support >= 4 && !partnerMadeJumpShift()) {
        setOurJumpBid();
        splinterBidAt(ctx, '4', ctx.partnerStrain);
        return;
    }
    // Rule F22.
    if (afterOurFour && (support < 3 || pws < 19)) {
        splinterPass();
        return;
    }
    // Rule F23. The double of their four-level call after their jump.
    if (afterOurFour && !currentByPartner() && support >= 3 && theirSideMadeJumpBid()) {
        doubleTheirJumpedContract();
        return;
    }
    // Rule F24.
    if (major && level() == '4' && !currentByPartner() && g.callBidder != g.actingLetter &&
        support >= 4) {
        splinterBidAt(ctx, '1', ctx.partnerStrain);
        return;
    }
    // Rule F25.
    if (major && support >= 4 && ourSideFlagF() && majorOrNotrump(ctx.theirBidStrain) &&
        (!theirConvention("myBenjF") || !theirSideVulnerable())) {
        splinterBidAt(ctx, '4', ctx.partnerStrain);
        return;
    }
    // Rule F26.
    if (partnerIsPassedHand() && hcp() <= 18 && goodSupport(ctx) && currentByPartner() &&
        theirStage() >= 2) {
        splinterPass();
        return;
    }
    // Rule F27.
    if (partnerIsPassedHand() && combined() <= 21 && goodSupport(ctx) && currentByPartner()) {
        splinterPass();
        return;
    }
    // Rule F28.
    if (currentCallByOpponent() && level() >= '4' && partnerIsPassedHand() &&
        isSetLetter(ctx.theirCallAStrain) && combined() <= 19 && ctx.highSuit == kNoStrain &&
        hasCall(ctx) && support <= 3) {
        splinterPass();
        return;
    }
    // Rule F29.
    if (combined() <= 21 && currentCallByOpponent() && level() >= '4' &&
        ctx.theirCallAStrain == ctx.theirBidStrain) {
        splinterPass();
        return;
    }
    // Rule F30. The forcing cue bid in their last strain. Over their notrump alone, or when
    // they have not bid, there is no suit of theirs to cue-bid: the hand passes without
    // setting the force or the cue bid's flag.
    if (!isSuitLetter(theirLastBidStrain())) {
        splinterPass();
        return;
    }
    setOurSideGameForcing(1);
    splinterCueBid(ctx, theirLastBidStrain());
}

}  // namespace

bool splinterShapelyStrongSection(SplinterContext& ctx) {
    if (firstRules(ctx)) return true;
    if (suitAndNotrumpRules(ctx)) return true;
    lastRules(ctx);
    return true;
}
