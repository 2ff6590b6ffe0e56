// Two groups of the fifth call's secondary rules: the auctions our side's strong opening marked
// (group C: a six-card two-suiter rebids, the ace ask, a small or grand slam in our top suit),
// and the second suit of a six-card two-suiter (group D: the suit chosen, then the closing
// tests that pass, double, bid six in the long suit, or bid the suit prepared).

#include "engine/bidding/fifth_call/fifth_call_secondary_context.h"

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/six_card_two_suiter.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"

namespace {

// Herbert negatives are played and partner's two-level reply was the step above our two bid.
bool herbertStep() {
    return ourConvention("myHerbF") && isStepAboveOurTwoBid();
}

// Rule 25's slam: Advanced level, their last bid in a suit, and three aces with a void in it or
// four aces with at most one card of it.
bool aceAndShortnessInTheirSuit() {
    const std::int32_t theirSuit = theirLastBidStrainIndex();
    if (sharedGlobal().levelAdvanced == 0 || theirSuit < 1) return false;
    const std::int32_t length = lengthOfSuit(theirSuit);
    return (aceCount() == 3 && length == 0) || (aceCount() == 4 && length <= 1);
}

// Rule 28's grand slam: a six-card top suit with its queen, a void, the king doubleton in
// partner's suit, two aces and three kings, and 26 together.
bool grandSlamHand(const FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char doubleton = doubletonSuitChar();
    return ctx.longLength > 5 && ctx.longLetter == ctx.topSuit && hasVoid() &&
           doubleton == ctx.recordedStrain && aceCount() == 2 && kingCount() == 3 &&
           g.combinedPoints > 25 && cardOf(doubleton, 1) == kKing && holdsAgreedSuitQueen();
}

// Rule 31's exception: two singletons or more, a minimum, at most one ace, and a singleton
// honour that is not the ace (or a bare king or queen as the second singleton).
bool shortSuitsWithoutControls() {
    const AGlobal& g = sharedGlobal();
    const Rank secondSingleton = workRank(secondSingletonSuit(), 1);
    return hasSingleton() && hasTwoOrMoreSingletons() && g.bidderHcp <= 17 && aceCount() <= 1 &&
           (singletonHonourNotAce() || secondSingleton == kQueen || secondSingleton == kKing);
}

// Rule 30: the top suit prepared; with game reached the bidder passes instead, but the closing
// rules are still tried.
void topSuitOrPassAtGame(FifthCallSecondaryContext& ctx) {
    if (isGameContract()) {
        ctx.passWanted = 1;
        return;
    }
    ctx.strain = ctx.topSuit;
}

// Rules 29 to 31: the prepared strain. Rule 29's passes end the rule set.
void prepareStrain(FifthCallSecondaryContext& ctx, char secondSuit) {
    AGlobal& g = sharedGlobal();
    // 29 Without our jump: the second suit, unless the opponents hold the contract, or a weak
    // minor second suit with a passed partner at the four level over their bid.
    if (!ourSideMadeJumpBid()) {
        if (bidderLetterIsOpponent()) {
            ctx.wantPass();
            return;
        }
        if (ctx.lastCallStrain == kNoStrain && g.callBidder != partnerLetter() &&
            g.callBidder != g.actingLetter && g.callBidder != kDoubledMark &&
            secondSuit < kHeartLetter && g.combinedPoints < 22 && partnerIsPassedHand() &&
            g.callLevel == '4' && ctx.topSuit < g.callStrain) {
            ctx.wantPass();
            return;
        }
        ctx.strain = secondSuit;
        return;
    }
    // 30 After our jump, short of slam values: the top suit.
    if (g.combinedPoints < 22) {
        topSuitOrPassAtGame(ctx);
        return;
    }
    // 31 After our jump with slam values: the ace ask is prepared, unless it is unsafe or the
    // hand is all singletons without controls. Without the ask, a void and 26 together cue-bid.
    if (!slamAskUnsafe() && !shortSuitsWithoutControls()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        return;
    }
    if (g.combinedPoints >= 26 && hasVoid() && g.callLevel <= '4' &&
        chooseBidSuit(0, true) != '0') {
        ctx.strain = chooseBidSuit(1, true);
        setSideCueBidMade();
        return;
    }
    topSuitOrPassAtGame(ctx);
}

// Rules 32 to 41: the tests that close the group, then the call in the prepared strain.
void closingRules(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool game = isGameContract();
    const char partner = partnerLetter();
    // 32 Partner's suit is our top suit and we cue-bid their suit, void in it; a long suit
    // with the tricks and two aces: six of the long suit.
    if (ctx.strain != ctx.longLetter && ctx.lastCallStrain == ctx.theirBidStrain &&
        ctx.theirBidLevel > '2' && g.callBidder == ctx.lastCallLetter && g.callLevel == '4' &&
        ctx.topSuit == ctx.lastBidStrain && ctx.lastBidLetter == partner && ctx.longLength > 5 &&
        playingTricksLongSuit() + ctx.longLength > 9 && aceCount() > 1 && ctx.lastCallLength == 0 &&
        g.combinedPoints > 19 && ctx.topSuit < ctx.longLetter) {
        // Partner's cue bid is game, so rule 30 may have asked for a pass: the slam replaces
        // it, or the caller would record a pass after the bid in the same turn.
        ctx.passWanted = 0;
        ctx.raiseAndBid('6', ctx.longLetter);
        return;
    }
    // 33 Our own game bid in the prepared strain stands: pass.
    if (game && ctx.strain == ctx.lastCallStrain && ctx.lastCallStrain == g.callStrain &&
        g.callLevel == ctx.lastCallLevel) {
        ctx.wantPass();
        return;
    }
    // 34 The opponents have bid our top suit at the four level or higher: double.
    if (g.callLevel > '3' && g.callStrain == ctx.topSuit && g.callBidder != g.actingLetter &&
        g.callBidder != partner) {
        ctx.doubleContract();
        return;
    }
    // 35 At the four level or higher, a minimum hand: pass.
    if (g.callLevel > '3' && ((ourSeatMark() == g.actingLetter && g.bidderPoints < 16) ||
                              (ctx.lastCallLetter == ctx.lastBidLetter && g.combinedPoints < 19))) {
        ctx.wantPass();
        return;
    }
    // 36 Game reached after partner's 1NT, our suit rebid: pass.
    if (game && ctx.lastBidStrain == ctx.lastCallStrain && ctx.recordedLevel == '1' &&
        ctx.recordedStrain == kNotrumpLetter) {
        ctx.wantPass();
        return;
    }
    // 37 Partner's game in our major, and only a minor (or nothing) to show: pass.
    if (isMajorLetter(ctx.topSuit) && game && g.callBidder == partner && ctx.strain < 'e') {
        ctx.wantPass();
        return;
    }
    // 38 Partner's 1NT and no more than a game between us: pass.
    if (ctx.recordedLevel == '1' && ctx.recordedStrain == kNotrumpLetter &&
        ((ctx.lastBidStrain == ctx.lastCallStrain && g.combinedPoints < 19) ||
         (g.callLevel > '3' && ctx.lastCallStrain == kNoStrain && g.combinedPoints < 17))) {
        ctx.wantPass();
        return;
    }
    // 39 Partner's game in our major, short of slam values: pass.
    if (isMajorLetter(ctx.topSuit) && game && g.callBidder == partner &&
        g.callStrain == ctx.topSuit && ctx.lastBidStrain == ctx.callDStrain &&
        g.combinedPoints < 18) {
        ctx.wantPass();
        return;
    }
    // 40 A passed partner's part score in our long major: the major again rather than a minor.
    if (isMajorLetter(ctx.topSuit) && ctx.strain < kHeartLetter && ctx.passWanted == 0 && !game &&
        g.callBidder == partner && g.callStrain == ctx.topSuit &&
        ctx.lastBidStrain != ctx.callDStrain && g.combinedPoints < 22 &&
        ctx.longLetter == ctx.topSuit && partnerIsPassedHand()) {
        ctx.bidAtHeldLevel(ctx.topSuit);
        return;
    }
    // 41 Otherwise the pass asked for, or the prepared strain at the level it now holds (the
    // cheapest, or four after the ace ask). With no strain to bid, the bidder passes.
    if (ctx.passWanted != 0) {
        ctx.ended = true;
        return;
    }
    if (!isSuitLetter(ctx.strain) && ctx.strain != kNotrumpLetter) {
        ctx.wantPass();
        return;
    }
    ctx.bidAtHeldLevel(ctx.strain);
}

}  // namespace

void secondaryTakeoutMarkRules(FifthCallSecondaryContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ourStrongOpeningMark() == 0) return;
    // 25 No recorded bid, our suit rebid, a six-card two-suiter: our suit again, six of it with
    // the aces and shortness in their suit.
    if (ctx.recordedLevel == kUnset && ctx.lastBidStrain == ctx.lastCallStrain &&
        secondSuitOfSixCardTwoSuiter() != kNoStrain) {
        ctx.bid(aceAndShortnessInTheirSuit() ? '6' : '1', ctx.lastBidStrain);
        return;
    }
    // 26 Slam values after a Herbert step, two aces and a singleton that is not a bare honour:
    // ask for aces.
    if (g.combinedPoints > 24 && ctx.topSuit != kClubLetter &&
        ctx.recordedStrain != kNotrumpLetter && ctx.lastBidStrain != ctx.callDStrain &&
        aceCount() > 1 && herbertStep() && hasSingleton() && !singletonHonourNotAce() &&
        !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
    // 27 Slam values beside partner's own suit: ask for aces.
    if (g.combinedPoints > 23 && ctx.topSuit != kClubLetter &&
        ctx.recordedStrain != kNotrumpLetter && ctx.recordedStrain != ctx.topSuit &&
        !herbertStep() && !slamAskUnsafe()) {
        ctx.askForAces();
        return;
    }
    // 28 Partner's own suit recorded: six of our top suit, seven with the grand-slam hand.
    if (ctx.recordedStrain != kNotrumpLetter && ctx.recordedStrain != kUnset &&
        ctx.recordedStrain != ctx.topSuit && !herbertStep()) {
        ctx.bid(grandSlamHand(ctx) ? '7' : '6', ctx.topSuit);
    }
}

void secondarySixCardSecondSuitRules(FifthCallSecondaryContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char secondSuit = g.levelBasic == 0 ? secondSuitOfSixCardTwoSuiter() : kNoStrain;
    if (secondSuit == kNoStrain || (g.callStrain == ctx.topSuit && isGameContract())) return;
    g.newBidLevel = '1';
    prepareStrain(ctx, secondSuit);
    if (ctx.ended) return;
    closingRules(ctx);
}
