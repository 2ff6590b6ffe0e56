// The fifth call's main rules, rules 40 to 52: after a forcing new-suit sequence the bidder
// shows preference for our last bid, bids notrump with the fourth suit stopped, or, with a long
// minor of ours and slam values, asks for aces, cue-bids or bids the slam; then the Advanced
// slam in an uncontested game in our suit after a jump shift.
#include <cstdint>

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/bidding/fifth_call/fifth_call_main_terms.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/late_call_suit_choices.h"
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
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// Our highest suit is a minor of five cards or more.
bool longMinorOfOurs(const FifthCallMainContext& ctx) {
    return isMinorLetter(ctx.highSuit) && cardOf(ctx.highSuit, 5) != kNoCard;
}

// Rules 40 to 42: preference and notrump after the forcing new suit.
void preferenceAndNotrump(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool partnerPassed = partnerIsPassedHand();
    const bool lastCallInUnbidSuit = unbidSuitLetter() == ctx.lastCallStrain;
    // Rule 40 Partner names the suit nobody of ours has: back to our last bid (when one is on
    // record; with none there is no strain to go back to, and the later rules decide).
    if (!ctx.twoOverOne && lastCallInUnbidSuit && ctx.highSuit == kNoStrain && !partnerPassed &&
        (ctx.savedAStrain == ctx.lastCallStrain || ctx.savedAStrain == kNotrumpLetter ||
         ctx.lastCallStrain == kNotrumpLetter || ctx.savedAStrain < kHeartLetter ||
         ctx.savedALength <= 2) &&
        namesStrain(ctx.lastBidStrain)) {
        ctx.bid('1', ctx.lastBidStrain, true);
        return;
    }
    // Rule 41 The same after our two-over-one, no fit and no shortness: 1NT.
    if (ctx.lastCallLength <= 3 && g.callLevel <= '3' && ctx.twoOverOne && lastCallInUnbidSuit &&
        ctx.highSuit == kNoStrain && !partnerPassed && !hasVoid() && !hasSingleton()) {
        ctx.bid('1', kNotrumpLetter, true);
        return;
    }
    // Rule 42 Our five-card minor after 1NT, three suits stopped, over their transfer: 1NT.
    if (ctx.stoppers >= 3 && isMinorLetter(ctx.highSuit) && savedAIs(ctx, '1', kNotrumpLetter) &&
        g.callLevel <= '3' && ctx.longLength <= 5 && ctx.lastCallStrain == ctx.highSuit &&
        !ctx.gameForcing && g.bidderPoints <= 20 && cardOf(ctx.highSuit, 5) != kNoCard &&
        theirSeatMark() != kUnset && checkTheirTransferOrBrozel(true) && !hasVoid()) {
        ctx.bid('1', kNotrumpLetter, true);
    }
}

// Rules 43 and 44's auction: three suits stopped after notrump, or after our one-level minor
// in Acol; rule 44 also once partner has passed.
bool stoppedAfterNotrumpOrAcolMinor(const FifthCallMainContext& ctx, bool orPartnerPassed) {
    if (ctx.stoppers < 3) return false;
    return ctx.savedAStrain == kNotrumpLetter ||
           (ctx.savedAStrain < kHeartLetter && ctx.savedALevel == '1' &&
            ourConvention("myACOLF")) ||
           (orPartnerPassed && partnerIsPassedHand());
}

// A singleton, with more combined points when it is a bare honour other than the ace.
bool singletonForSlam(std::int32_t pointsWithBareHonour) {
    return hasSingleton() &&
           (!singletonHonourNotAce() || sharedGlobal().combinedPoints >= pointsWithBareHonour);
}

// Rules 43 to 51: our long minor with slam values.
void strongMinorSequences(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const bool forcing = ctx.gameForcing != 0;
    // Rule 43 Partner in our five-card minor, three aces and a singleton: 4NT.
    if (stoppedAfterNotrumpOrAcolMinor(ctx, false) && g.callLevel <= '3' &&
        partnerInOurMinor(ctx) && !forcing && g.combinedPoints >= 20 &&
        cardOf(ctx.highSuit, 5) != kNoCard && aces >= 3 && singletonForSlam(22) &&
        !slamAskUnsafe()) {
        ctx.askForAces(true);
        return;
    }
    // Rule 44 The same with 19 to 21 points: 1NT.
    if (stoppedAfterNotrumpOrAcolMinor(ctx, true) && g.callLevel <= '3' && partnerInOurMinor(ctx) &&
        !forcing && g.bidderPoints >= 19 && g.bidderPoints <= 21 &&
        cardOf(ctx.highSuit, 5) != kNoCard) {
        ctx.bid('1', kNotrumpLetter, true);
        return;
    }
    // Rule 45 20 HCP, the aces and shortness beside our long minor: 4NT.
    if ((aces >= 3 || (aces >= 2 && ctx.highSuit == kDiamondLetter)) && !forcing &&
        g.bidderHcp >= 20 && g.combinedPoints >= 22 && longMinorOfOurs(ctx) &&
        (hasSingleton() || hasVoid()) && !slamAskUnsafe()) {
        ctx.askForAces(true);
        return;
    }
    // Rule 46 Three aces, a long suit and a void: six of our suit.
    if (aces == 3 && ctx.longLength >= 6 && !savedAIs(ctx, '1', kNotrumpLetter) &&
        g.callLevel == '3' && g.combinedPoints >= 23 && ctx.highSuit != kNoStrain && hasVoid()) {
        ctx.bid('6', ctx.highSuit, true);
        return;
    }
    const bool minorWithStopper = aces >= 2 && ctx.longLength <= 6 &&
                                  !savedAIs(ctx, '1', kNotrumpLetter) && firstUnbidSuitStopped() &&
                                  g.callLevel == '3';
    // Rule 47 Slam values with shortness: the cue bid at the held level.
    if (minorWithStopper && g.combinedPoints >= 22 && longMinorOfOurs(ctx) &&
        losingTrickCount() < 10 && (singletonForSlam(24) || hasVoid())) {
        const char cueSuit = chooseCueBid();
        if (cueSuit != '0') {
            ctx.bidAtHeldLevel(cueSuit, true);
            setSideCueBidMade();
            return;
        }
    }
    // Rule 48 Without them: the cheapest notrump.
    if (minorWithStopper && g.bidderPoints >= 17 && g.combinedPoints <= 25 &&
        longMinorOfOurs(ctx) && losingTrickCount() < 10) {
        ctx.bid('1', kNotrumpLetter, true);
        return;
    }
    // Rule 49 Three to the queen of partner's major, our shortness in their suit: the major.
    if (g.callLevel < '4' && ctx.savedALength == 3 && ctx.savedAStrain >= kHeartLetter &&
        cardOf(ctx.savedAStrain, 1) >= kQueen && aces <= 2 && !forcing && partnerInOurMinor(ctx) &&
        cardOf(ctx.highSuit, 6) == kNoCard && g.combinedPoints <= 22 &&
        (suitWithLength(0) == ctx.theirBidStrain || suitWithLength(1) == ctx.theirBidStrain)) {
        ctx.bid('1', ctx.savedAStrain, true);
        raiseOurHighestSuitBid(ctx.savedAStrain);
        return;
    }
    // Rule 50 Two aces and slam values in our long minor: 4NT.
    if (aces >= 2 && !forcing && g.combinedPoints >= 22 && longMinorOfOurs(ctx) &&
        !slamAskUnsafe()) {
        ctx.askForAces(true);
        return;
    }
    // Rule 51 Slam values after our jump: six of our suit.
    if (g.combinedPoints >= 22 && ctx.highSuit != kNoStrain && ourSideMadeJumpBid() &&
        !partnerIsPassedHand()) {
        ctx.bid('6', ctx.highSuit, true);
    }
}

// Rule 52's grand slam: 34 combined points with a void and three each of aces, kings, queens.
bool grandSlamValues() {
    return sharedGlobal().combinedPoints >= 34 && hasVoid() && aceCount() == 3 &&
           kingCount() == 3 && queenCount() == 3;
}

// Rule 52: Advanced, our uncontested game after a jump shift: the slam.
void slamOverOurUncontestedGame(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.levelAdvanced && ctx.theirBidLevel == kUnset && !hasDoubled() &&
        !anOpponentHasDoubled() && theirLastBidStrainIndex() < 0 && g.callLevel == '4' &&
        ctx.highSuit != kNoStrain && ctx.jumpShift && g.combinedPoints >= 26 &&
        !theirSideFlagFBit() && isGameContract()) {
        ctx.bid(grandSlamValues() ? '7' : '6', ctx.highSuit, true);
    }
}

}  // namespace

void mainUnbidSuitAndStrongMinorRules(FifthCallMainContext& ctx) {
    if (sharedGlobal().userCallMeaningA) {
        preferenceAndNotrump(ctx);
        if (ctx.ended) return;
        strongMinorSequences(ctx);
        if (ctx.ended) return;
    }
    slamOverOurUncontestedGame(ctx);
}
