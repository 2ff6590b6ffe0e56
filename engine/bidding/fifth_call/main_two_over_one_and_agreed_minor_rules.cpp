// The fifth call's main rules, rules 75 to 88: the end of the two-over-one group (our last bid
// again, the ace ask, the cue bid, the slam or game in our suit), the bidder's return to our
// last bid, notrump and slam tries of an unhurried auction, the help-suit game try passed, and
// partner back in our highest suit with four cards or more: the minor-suit cases.
#include <cstdint>

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/bidding/fifth_call/fifth_call_main_terms.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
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

namespace {

// Not game yet, no jump bid by our side, no jump shift by partner or the bidder.
bool unhurried(const FifthCallMainContext& ctx) {
    return !isGameContract() && noJumps(ctx);
}

// Rule 76's trumps: six to the jack, five with the ten second, or four with the ten third.
bool goodTrumpHolding(const FifthCallMainContext& ctx) {
    const std::int32_t length = ctx.lastCallLength;
    const char trumps = ctx.lastCallStrain;
    return (length >= 6 && cardOf(trumps, 1) >= kJack) ||
           (length >= 5 && cardOf(trumps, 2) >= kTen) || (length >= 4 && cardOf(trumps, 3) >= kTen);
}

// Rule 76's shortness for the cue bid: a void, or a singleton (a bare honour other than the
// ace only with 18 HCP).
bool shortnessForCueBid() {
    return hasVoid() ||
           (hasSingleton() && (!singletonHonourNotAce() || sharedGlobal().bidderHcp >= 18));
}

// Rule 76: our suit agreed after the two-over-one: 4NT, the cue bid, the slam, or game.
void agreedAfterTwoOverOne(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    ctx.strain = ctx.highSuit;
    if (g.levelAdvanced && g.combinedPoints >= 23 && aces == 4 && !slamAskUnsafe()) {
        ctx.askForAces(true);
        return;
    }
    if (g.levelAdvanced && !ourConvention("myForcing1NTF") &&
        (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit())) && shortnessForCueBid()) {
        const char cueSuit = chooseCueBid();
        if (cueSuit != '0') {
            ctx.bidAtHeldLevel(cueSuit, true);
            setSideCueBidMade();
            return;
        }
    }
    if (g.levelAdvanced && g.combinedPoints >= 22 && aces <= 3 && goodTrumpHolding(ctx)) {
        ctx.bid('6', ctx.highSuit, true);
        return;
    }
    if (isMajorLetter(ctx.highSuit)) {
        ctx.bid(g.callLevel <= '4' ? '4' : '1', ctx.highSuit, true);
        return;
    }
    ctx.bid('5', ctx.highSuit, true);
}

// Rules 75 and 76: the end of the two-over-one group, partner in our highest suit.
void twoOverOneEnd(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ctx.twoOverOne || !unhurried(ctx) || g.combinedPoints < 19 ||
        ctx.lastCallStrain != ctx.highSuit) {
        return;
    }
    // Rule 75 Partner's four of our minor, our own long suit: our last bid again.
    if (ctx.highSuit < kHeartLetter && ctx.lastCallLevel == '4' && ctx.longLength >= 6 &&
        lengthOf(ctx.highSuit) <= 3 && cardOf(ctx.longSuitLetter, 2) >= kJack &&
        ctx.savedAStrain != ctx.highSuit && ctx.lastBidStrain != ctx.highSuit) {
        ctx.bidAtHeldLevel(ctx.lastBidStrain, true);
        return;
    }
    // Rule 76 Our suit agreed.
    if (ctx.highSuit != kNoStrain) agreedAfterTwoOverOne(ctx);
}

// Rules 77 to 81: back to our last bid, notrump and slam tries, the help-suit try passed.
void unhurriedTries(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool takeout = ourStrongOpeningMark() != 0;
    // Rule 77 Partner in our minor, our long major: our last bid again.
    if (g.callLevel <= '3' && !takeout && noJumps(ctx) && g.combinedPoints >= 19 &&
        partnerInOurMinor(ctx) && ctx.lastCallLength <= 4 && ctx.lastBidStrain >= kHeartLetter &&
        ctx.longLength >= 6) {
        ctx.bid('1', ctx.lastBidStrain, true);
        return;
    }
    // Rule 78 After a forcing new suit, four of our suit headed by the queen at best and our
    // long suit headed by the queen second: our last bid again.
    if (!isGameContract() && g.userCallMeaningA && ctx.highSuit == ctx.savedDStrain &&
        noJumps(ctx) && ctx.lastCallStrain == ctx.highSuit && ctx.lastCallLength == 4 &&
        ctx.longLength >= 6 && cardOf(ctx.longSuitLetter, 2) >= kQueen &&
        cardOf(ctx.lastCallStrain, 2) <= kQueen &&
        (ctx.lastBidStrain >= kHeartLetter || ctx.highSuit < kHeartLetter)) {
        ctx.bid('1', ctx.lastBidStrain, true);
        return;
    }
    // Rule 79 Uncontested at the two level, 17 or 18 HCP, balanced enough and a stopper: 1NT.
    if (g.callLevel == '2' && ctx.theirBidSeat == kUnset && !takeout && noJumps(ctx) &&
        g.bidderHcp >= 17 && g.bidderHcp <= 18 && ctx.highSuit == ctx.lastCallStrain &&
        ctx.highSuit == ctx.lastBidStrain && ctx.highSuit < ctx.savedAStrain &&
        ctx.savedAStrain != kNotrumpLetter && ctx.savedDStrain != ctx.lastBidStrain &&
        ctx.savedDStrain != kNotrumpLetter && ctx.longLength <= 5 && firstUnbidSuitStopped() &&
        !hasVoid()) {
        ctx.bid('1', kNotrumpLetter, true);
        return;
    }
    // Rule 80 Two singletons and two aces after a forcing new suit: 4NT.
    if (ctx.highSuit != kNoStrain && g.combinedPoints >= 20 && g.userCallMeaningA &&
        aceCount() >= 2 && hasTwoOrMoreSingletons() && !slamAskUnsafe()) {
        ctx.askForAces(true);
        return;
    }
    // Rule 81 Partner's three of our major answers a help-suit game try: pass.
    if (isMajorLetter(ctx.highSuit) && ctx.lastCallStrain == ctx.highSuit &&
        ctx.lastCallLevel == '3' && ctx.theirBidLevel == kUnset &&
        ctx.savedDStrain != ctx.highSuit && ourConvention("myHelpSuitGF") && !takeout) {
        ctx.pass();
    }
}

// Rules 84 to 88: our minor after partner's 1NT with the opponents in: notrump over their
// transfer, five of the minor or a cue bid with a void in their suit, then five with the
// values, else pass.
void agreedMinorAfterOneNotrumpContested(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // Rule 84 Over their transfer or Brozel: 1NT.
    if (g.callLevel <= '3' && checkTheirTransferOrBrozel(true)) {
        ctx.bid('1', kNotrumpLetter, true);
        return;
    }
    const bool voidInTheirSuit = cardOf(ctx.theirBidStrain, 1) == kNoCard;
    const bool theirSuitBid = ctx.theirBidStrain != kNotrumpLetter;
    // Rule 85 16 HCP at most and a void in their suit: five of our minor.
    if (theirSuitBid && g.bidderHcp <= 16 && !isGameContract() && voidInTheirSuit) {
        const bool overOurThreeLevel = g.callLevel == '3' && g.callStrain == ctx.highSuit;
        ctx.bid('5', ctx.highSuit, true);
        if (overOurThreeLevel) setOurJumpBid();
        return;
    }
    // Rule 86 More, and the void: the cue bid, or five of our minor without one.
    if (theirSuitBid && !isGameContract() && voidInTheirSuit) {
        const char cueSuit = chooseCueBid();
        if (cueSuit != '0') {
            ctx.bid('1', cueSuit, true);
            setSideCueBidMade();
        } else {
            ctx.bid('5', ctx.highSuit, true);
        }
        return;
    }
    const bool partnersCall = g.callBidder == partnerLetter();
    const std::int32_t inTheirSuit = lengthOf(ctx.theirBidStrain);
    // Rule 87 22 combined points, five of our minor to the jack third, short in their suit:
    // our minor, five of it over partner's three-level call.
    if (g.combinedPoints >= 22 && g.callLevel >= '3' && partnersCall &&
        cardOf(ctx.highSuit, 5) != kNoCard && cardOf(ctx.highSuit, 3) >= kJack &&
        !isGameContract() && inTheirSuit <= 2) {
        if (g.callLevel != '3') {
            ctx.bidAtHeldLevel(ctx.highSuit, true);
        } else {
            ctx.bid('5', ctx.highSuit, true);
            setOurJumpBid();
        }
        return;
    }
    // Rule 88 21 combined points, five to the king second with the ten third, shortness: five
    // of our minor; otherwise pass.
    if (g.combinedPoints >= 21 && g.callLevel == '3' && partnersCall &&
        cardOf(ctx.highSuit, 5) != kNoCard && cardOf(ctx.highSuit, 2) == kKing &&
        cardOf(ctx.highSuit, 3) >= kTen && !isGameContract() && inTheirSuit <= 1 &&
        (hasVoid() || hasTwoOrMoreSingletons())) {
        ctx.bid('5', ctx.highSuit, true);
        setOurJumpBid();
        return;
    }
    ctx.pass();
}

// Rules 82 to 88: partner back in our highest suit, four cards of it or more. A major goes on
// to the major-suit rules; a minor is settled here unless the auction is not the contested 1NT
// one.
void partnerBackInOurSuit(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!unhurried(ctx) || ourStrongOpeningMark() || g.combinedPoints < 19 ||
        ctx.highSuit == kNoStrain || ctx.lastCallStrain != ctx.highSuit || ctx.lastCallLength < 4) {
        return;
    }
    // Rule 82 The help-suit game try answered with three of our major: pass.
    if (!ctx.gameForcing && ourConvention("myHelpSuitGF") && isMajorLetter(ctx.highSuit) &&
        ctx.savedAStrain == ctx.highSuit && ctx.lastBidStrain == ctx.highSuit &&
        ctx.savedDLevel == '2' && ctx.savedDStrain != kNotrumpLetter &&
        ctx.savedDStrain != ctx.highSuit && ctx.lastCallLevel == '3' && ourSeatMark() == kUnset &&
        g.combinedPoints < 21) {
        ctx.pass();
        return;
    }
    if (!isMinorLetter(ctx.highSuit)) return;
    // Rule 83 Partner passed, their side bid, a minimum: pass.
    if (partnerIsPassedHand() && theirSideBidFlag() && !partnerRhoPassedSinceBid() &&
        g.combinedPoints <= 21) {
        ctx.pass();
        return;
    }
    if (ctx.theirBidStrain == kUnset || ctx.lastCallLength > 6 || g.bidderHcp > 21 ||
        !savedAIs(ctx, '1', kNotrumpLetter)) {
        return;
    }
    agreedMinorAfterOneNotrumpContested(ctx);
}

}  // namespace

void mainTwoOverOneAndAgreedMinorRules(FifthCallMainContext& ctx) {
    twoOverOneEnd(ctx);
    if (ctx.ended) return;
    unhurriedTries(ctx);
    if (ctx.ended) return;
    partnerBackInOurSuit(ctx);
}
