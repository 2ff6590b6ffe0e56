// The fifth call's main rules, rules 1 to 18: the slam moves after a jump shift in our minor,
// the bidder who made a jump shift (preference, notrump, the cue bid, the ace ask), raising our
// own suit after it, and the jump shifter whose side has named no suit.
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
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

// Group 1: a jump shift in our minor with notrump as saved call A and slam values.
void slamAfterMinorJumpShift(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!ctx.jumpShift || !isMinorLetter(ctx.highSuit) || ctx.savedAStrain != kNotrumpLetter ||
        g.combinedPoints < 22 || isGameContract() || ourSlamAskState() != kUnset) {
        return;
    }
    const std::int32_t aces = aceCount();
    // Rule 1 Our minor at the four level with a void: the slam, in Acol.
    if (ctx.lastCallLevel == '4' && ctx.lastCallStrain == ctx.highSuit && hasVoid() &&
        ourConvention("myACOLF")) {
        ctx.bid('6', ctx.highSuit, false);
        return;
    }
    // Rule 2 Three aces (two in diamonds) and a singleton: the ace ask, the call not settled.
    if ((aces >= 3 || (ctx.highSuit == kDiamondLetter && aces >= 2)) && hasSingleton() &&
        !slamAskUnsafe()) {
        ctx.askForAces(false);
        return;
    }
    // Rule 3 At the Advanced level: game in our minor.
    if (g.levelAdvanced) ctx.bid('5', ctx.highSuit, false);
}

// Rule 7's hand: balanced, and with saved call A and our last call both in minors at the one
// level, only with inverted minors.
bool balancedForOneNotrump(const FifthCallMainContext& ctx) {
    if (ctx.savedAStrain < kHeartLetter && ctx.lastCallStrain < kHeartLetter &&
        ctx.savedALevel == '1') {
        return ourConvention("myZelInvMinorR") && isBalanced();
    }
    return isBalanced();
}

// Rule 9's long suit: the queen third in our last-bid suit or a six-card suit; over notrump
// (or no bid) only the six-card suit.
bool goodLongSuit(const FifthCallMainContext& ctx) {
    if (isSuitLetter(ctx.lastBidStrain)) {
        return cardOf(ctx.lastBidStrain, 3) == kQueen || ctx.longLength >= 6;
    }
    return ctx.longLength >= 6;
}

// Rule 9's shortness: a singleton, or a void under Blackwood only beside a singleton.
bool shortnessForTheAsk() {
    if (hasVoid()) return !ourConvention("myBlackWoodF") || hasSingleton();
    return hasSingleton();
}

// Group 2: the bidder made a jump shift and our last call repeats our last bid.
void afterOurJumpShift(FifthCallMainContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!ctx.jumpShift) return;
    const bool repeatsLastBid = ctx.lastCallStrain == ctx.lastBidStrain;
    const bool lastCallInMinor = isMinorLetter(ctx.lastCallStrain);
    // Rule 4 Our minor after partner's hearts: four spades headed by the queen shown.
    if (g.callLevel < '4' && ctx.lastBidStrain != kSpadeLetter &&
        ctx.savedDStrain != kSpadeLetter && isMinorLetter(ctx.highSuit) && g.bidderPoints >= 19 &&
        repeatsLastBid && ctx.savedALength == 3 && ctx.savedAStrain == kHeartLetter &&
        lastCallInMinor && cardOf(kSpadeLetter, 4) != kNoCard &&
        cardOf(kSpadeLetter, 1) >= kQueen) {
        ctx.bid('1', kSpadeLetter, false);
        return;
    }
    // Rule 5 Our minor after notrump, three cards of saved call A's suit: game in it, outside
    // new minor forcing.
    if (!isGameContract() && isMinorLetter(ctx.highSuit) && ctx.savedDStrain == kNotrumpLetter &&
        g.bidderPoints <= 20 && repeatsLastBid && ctx.savedALength == 3 &&
        (ctx.savedAStrain == kNotrumpLetter || ctx.savedAStrain == kSpadeLetter ||
         ctx.savedAStrain == kHeartLetter || ctx.savedAStrain == kUnset) &&
        lastCallInMinor && !ourConvention("myNwMinorF")) {
        ctx.bid('4', ctx.savedAStrain, true);
        raiseOurHighestSuitBid(ctx.savedAStrain);
        return;
    }
    // Rule 6 Uncontested, balanced with a jack-high fit for partner's one-level major.
    if (isMinorLetter(ctx.highSuit) && g.callLevel == '3' && ctx.savedDStrain == kNotrumpLetter &&
        g.combinedPoints >= 18 && ctx.theirBidSeat == kUnset && firstUnbidSuitStopped() &&
        repeatsLastBid && ctx.savedAStrain >= kHeartLetter && ctx.lastBidStrain < kHeartLetter &&
        ctx.savedALevel == '1' && isBalanced() && ctx.savedALength >= 3 &&
        cardOf(ctx.savedAStrain, 2) >= kJack) {
        ctx.bidAtHeldLevel(ctx.savedAStrain, false);
        raiseOurHighestSuitBid(ctx.savedAStrain);
        return;
    }
    // Rule 7 Balanced after notrump (or uncontested with the first unbid suit stopped): 1NT.
    if (g.callLevel < '4' && (ctx.highSuit == kNoStrain || isMinorLetter(ctx.highSuit)) &&
        ((ctx.savedDStrain == kNotrumpLetter && g.bidderPoints <= 20) ||
         (ctx.theirBidLevel == kUnset && g.bidderPoints <= 25 && firstUnbidSuitStopped())) &&
        repeatsLastBid && balancedForOneNotrump(ctx)) {
        ctx.bid('1', kNotrumpLetter, true);
        return;
    }
    // Rule 8 A void and two aces: the cue bid, the call settled before it is made.
    if (g.callLevel < '4' && hasVoid() && aceCount() == 2 && ctx.highSuit != kNoStrain &&
        repeatsLastBid && chooseCueBid() != ctx.savedDStrain) {
        setOurSideFlagB();
        setSideCueBidMade();
        ctx.decided = 1;
        ctx.bid('1', chooseCueBid(), false);
        return;
    }
    // Rule 9 Slam values, a good long suit and shortness: the ace ask.
    if (!ctx.cueBidMade &&
        (g.combinedPoints >= 22 ||
         (g.combinedPoints >= 19 && ctx.savedALevel == '2' && ctx.lastBidLevel == '1')) &&
        (g.callLevel < '4' ||
         (g.callLevel == '4' && ourConvention("myBlackWoodF") && !hasVoid())) &&
        ctx.highSuit != kNoStrain && goodLongSuit(ctx) && repeatsLastBid && shortnessForTheAsk() &&
        !(ctx.savedALevel == '2' && ctx.savedAStrain == ctx.lastBidStrain)) {
        ctx.askForAces(true);
    }
}

// Rule 10's pass: our agreed suit where the points or the auction stop short of slam, a game
// without shortness, or partner's five-level bid below slam values.
bool passAfterJumpShiftRaise(const FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool agreedStop = ctx.highSuit == ctx.savedAStrain &&
                            ctx.highSuit == ctx.lastCallStrain && g.combinedPoints <= 25 &&
                            (g.combinedPoints < 22 || theirSeatMark() == kUnset ||
                             (ctx.theirBidLevel != '2' && ctx.theirBidStrain <= ctx.highSuit));
    const bool flatGame = !hasVoid() && !hasSingleton() && isGameContract();
    const bool partnersFiveLevel =
        g.combinedPoints < 22 && g.callLevel == '5' && g.callBidder == partnerLetter();
    return agreedStop || flatGame || partnersFiveLevel;
}

// Rule 10's exception to the small slam: a minimum 22 after 1NT, with partner's saved call D
// in a weak side suit outside forcing 1NT.
bool smallSlamHeldBack(const FifthCallMainContext& ctx) {
    return ctx.savedAStrain == kNotrumpLetter && sharedGlobal().combinedPoints == 22 &&
           ctx.savedDStrain != kNotrumpLetter && ctx.savedDStrain != ctx.highSuit &&
           ctx.savedALevel == '1' && !ourConvention("myForcing1NTF") &&
           ctx.savedDStrain != ctx.lastBidStrain && cardOf(ctx.savedDStrain, 2) <= kTen;
}

// Rule 10, in its order: the pass, our major at the held level, the ace ask or our last-bid
// suit, then the level by the combined points.
void raiseAfterJumpShift(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (passAfterJumpShiftRaise(ctx)) {
        ctx.pass();
        return;
    }
    if (isMajorLetter(ctx.highSuit) && ctx.lastBidStrain < kHeartLetter && !isGameContract()) {
        ctx.bidAtHeldLevel(ctx.highSuit, false);
        return;
    }
    if (ctx.lastBidStrain == ctx.savedAStrain || ctx.theirBidLevel == kUnset) {
        const std::int32_t aces = aceCount();
        if (hasSingleton() && g.combinedPoints >= (singletonHonourNotAce() ? 20 : 18) &&
            (aces >= 3 || (aces == 2 && ctx.lastBidStrain != kClubLetter)) &&
            !partnerIsPassedHand() && !slamAskUnsafe()) {
            ctx.askForAces(true);
        } else {
            ctx.bid('1', ctx.lastBidStrain, true);
        }
        return;
    }
    if (g.combinedPoints >= 25) {
        ctx.bid('7', ctx.lastBidStrain, true);
        return;
    }
    if (g.combinedPoints >= 22 && !smallSlamHeldBack(ctx)) {
        ctx.bid('6', ctx.lastBidStrain, true);
        return;
    }
    if (ctx.lastCallStrain == ctx.highSuit && g.callLevel >= '4' && g.bidderPoints <= 15 &&
        isGameContract()) {
        ctx.pass();
        return;
    }
    ctx.bid('1', ctx.lastBidStrain, true);
}

// Group 3: after a jump shift, raising our own suit.
void ownSuitAfterJumpShift(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // Rule 10 Our last call repeats our last bid in a suit of ours.
    if (!ctx.cueBidMade && ctx.jumpShift && g.bidderPoints <= 20 && ctx.highSuit != kNoStrain &&
        ctx.lastCallStrain == ctx.lastBidStrain) {
        raiseAfterJumpShift(ctx);
        return;
    }
    // Rule 11 Without Jacoby 2NT, preference for saved call A's suit. Saved call A must name a
    // strain to bid: an empty record would settle the call with no call made.
    if (!ourConvention("myJacoby2NT") && !ctx.cueBidMade && ctx.jumpShift &&
        ctx.lastCallStrain != kNotrumpLetter && g.bidderPoints <= 20 &&
        ctx.lastBidStrain != ctx.savedAStrain && ctx.savedDStrain != ctx.savedAStrain &&
        ctx.highSuit != kNoStrain && ctx.lastCallLength <= ctx.savedALength &&
        namesStrain(ctx.savedAStrain)) {
        ctx.bid('1', ctx.savedAStrain, true);
        raiseOurHighestSuitBid(ctx.savedAStrain);
        return;
    }
    // Rule 12 Partner's jump shift reached game and an opponent doubled: pass.
    if (partnerMadeJumpShift() && isGameContract() && g.doublerLetter != '0' &&
        g.doublerLetter != partnerLetter()) {
        ctx.pass();
    }
}

// Rule 18's suit: four spades, or hearts over our three-level minor after partner's hearts;
// else four hearts; 'b' with neither.
char majorToShow(const FifthCallMainContext& ctx) {
    if (cardOf(kSpadeLetter, 4) != kNoCard) {
        const bool heartsInstead = ctx.savedAStrain == kHeartLetter &&
                                   ctx.lastCallStrain < kHeartLetter && ctx.lastCallLevel == '3' &&
                                   ctx.savedALength >= 3;
        return heartsInstead ? kHeartLetter : kSpadeLetter;
    }
    return cardOf(kHeartLetter, 4) != kNoCard ? kHeartLetter : kNoStrain;
}

// Group 4: the bidder made a jump shift and our side has named no suit.
void jumpShiftWithoutOurSuit(FifthCallMainContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!ctx.jumpShift) return;
    const bool noSuitOfOurs = ctx.highSuit == kNoStrain;
    const bool partnerPassed = partnerIsPassedHand();
    // Rule 13 Partner's notrump at six or seven, or balanced: pass.
    if (g.bidderPoints <= 20 && noSuitOfOurs && ctx.lastCallStrain == kNotrumpLetter &&
        (ctx.lastCallLevel > '5' || (isBalanced() && notFive422() != 0))) {
        ctx.pass();
        return;
    }
    // Rule 14 3NT after our minors: pass.
    if (g.bidderPoints <= 20 && noSuitOfOurs && !partnerPassed &&
        ctx.lastBidStrain <= kDiamondLetter && ctx.savedAStrain <= kDiamondLetter &&
        ctx.lastCallLevel == '3' && ctx.lastCallStrain == kNotrumpLetter) {
        ctx.pass();
        return;
    }
    // Rule 15 A singleton in partner's suit below 3NT: 1NT.
    if (!ctx.cueBidMade &&
        (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain != kNotrumpLetter)) &&
        ctx.lastBidStrain <= kDiamondLetter && ctx.savedDStrain <= kDiamondLetter &&
        g.bidderPoints <= 20 && noSuitOfOurs && !partnerPassed && hasSingleton() &&
        suitWithLength(1) == ctx.lastCallStrain) {
        ctx.bid('1', kNotrumpLetter, true);
        return;
    }
    const bool afterTwoNotrump = savedDIsTwoNotrump(ctx);
    const bool savedAMajor = isMajorLetter(ctx.savedAStrain);
    // Rule 16 Four of partner's major, three aces and two kings with a minor ace: the major
    // agreed, then the cue bid.
    if (ctx.lastCallLength >= 4 && g.callLevel < '4' && ctx.savedAStrain != ctx.lastCallStrain &&
        aceCount() >= 3 && kingCount() >= 2 && ctx.lastCallStrain >= kHeartLetter && noSuitOfOurs &&
        afterTwoNotrump && !partnerPassed && savedAMajor && ctx.lastBidStrain <= kDiamondLetter &&
        (cardOf(kClubLetter, 1) == kAce || cardOf(kDiamondLetter, 1) == kAce)) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        ctx.bid('1', chooseCueBid(), true);
        setSideCueBidMade();
        return;
    }
    // Rule 17 Four of partner's minor, at most one card of saved call A's major: the minor
    // raised, and the next held-level bid starts from game in it.
    if (g.bidderHcp <= 18 && g.combinedPoints >= 18 && noSuitOfOurs && afterTwoNotrump &&
        !partnerPassed && ctx.lastCallStrain < kHeartLetter && savedAMajor &&
        ctx.savedAStrain != ctx.lastCallStrain && ctx.lastBidStrain <= kDiamondLetter &&
        ctx.savedALevel == '1' && ctx.lastCallLength >= 4 && ctx.savedALength <= 1) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        ctx.bidAtHeldLevel(ctx.lastCallStrain, true);
        if (g.callLevel == '3') {
            g.newBidLevel = '5';
            setOurJumpBid();
        }
        return;
    }
    // Rule 18 A four-card major of ours: the cheapest bid in it.
    if (g.callLevel <= '5' && g.bidderHcp <= 22 && noSuitOfOurs && afterTwoNotrump &&
        !partnerPassed && ctx.lastBidStrain <= kDiamondLetter && savedAMajor &&
        ctx.savedAStrain != ctx.lastCallStrain && ctx.lastCallStrain != kNotrumpLetter) {
        const char major = majorToShow(ctx);
        if (major == kNoStrain) return;
        if (major == ctx.lastCallStrain || major == ctx.savedAStrain) {
            raiseOurHighestSuitBid(major);
        }
        ctx.bid('1', major, true);
    }
}

}  // namespace

void mainJumpShiftRules(FifthCallMainContext& ctx) {
    slamAfterMinorJumpShift(ctx);
    if (ctx.ended) return;
    afterOurJumpShift(ctx);
    if (ctx.ended) return;
    ownSuitAfterJumpShift(ctx);
    if (ctx.ended) return;
    jumpShiftWithoutOurSuit(ctx);
}
