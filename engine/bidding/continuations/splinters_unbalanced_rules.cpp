// The later rules of the suit group of the continuation with splinters: the middle-strength
// hands (16 to 18 points counting shortness) and the strong hands no earlier section decided.
// Section D: the other major against their major, the raises with equal longest suits, the
// slam raises with a void, the jump shifts and cue bids with few losers. Section E, for a
// strong unbalanced hand with a long suit and eight losers or fewer: partner's major, the ace
// asks with a singleton, the cue bid, notrump with their suit as our long suit, and otherwise
// the jump shift in the long suit. A hand that reaches neither section's call goes on.
#include "engine/bidding/continuations/splinters_context.h"
#include "engine/bidding/continuations/splinters_strong_terms.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"

using namespace splinter_terms;

namespace {

// Partner's suit again at `level` ('1' the cheapest); the closing bookkeeping raises our
// highest suit named to it.
void raisePartner(SplinterContext& ctx, char level = '1') {
    splinterBidAt(ctx, level, ctx.partnerStrain);
}
// The jump shift in the long suit; its cue bid of their suit at the cheapest level.
void jumpShiftInLongSuit(SplinterContext& ctx) {
    sharedGlobal().newBidLevel = '1';
    jumpShiftOrCueInLongSuit(ctx.bidStrain, ctx.decided);
    splinterCloseWithBid(ctx);
}
// The forcing cue bid of their last strain.
void gameForcingCueBid(SplinterContext& ctx, char strain) {
    setOurSideGameForcing(1);
    splinterCueBid(ctx, strain);
}
bool longSuitMajor(const SplinterContext& ctx) {
    return isMajorLetter(ctx.longSuitStrain);
}
// The first singleton suit, and the first void suit ('b' none).
char singletonSuit() {
    return suitWithLength(1);
}
char voidSuit() {
    return suitWithLength(0);
}

// D2: the strong hand with equal longest suits and support: the ace ask over partner's game
// with shortness, four of partner's major with five good trumps, else the (jump) raise.
void raiseWithEqualSuits(SplinterContext& ctx) {
    // Rule D2a.
    if (ourSideFlagF() && ctx.theirBidStrain != kClubLetter && ctx.lastCallSuitLength >= 5 &&
        currentByPartner() && level() == '4' && shortSomewhere() && !slamAskUnsafe()) {
        splinterAskForAces(ctx);
        if (ctx.decided) raiseOurHighestSuitBid(ctx.partnerStrain);
        return;
    }
    // Rule D2b.
    if (partnerMajor(ctx) && ctx.lastCallSuitLength >= 5 && partnerCard(ctx, 3) >= kJack) {
        raisePartner(ctx, '4');
        return;
    }
    // Rule D2c.
    if (level() <= '2') {
        ctx.bidStrain = ctx.partnerStrain;
        ctx.decided = 1;
        setOurJumpBid();
        raiseTwoLevels();
        splinterCloseWithBid(ctx);
        return;
    }
    raisePartner(ctx);
}

// D1-D10. True when a rule ended the turn.
bool sectionD(SplinterContext& ctx, bool strong) {
    const std::int32_t pws = ctx.pointsWithShortness;
    const std::int32_t support = ctx.lastCallSuitLength;
    const char top = equalTwoSuiterTopSuit();
    // Rule D1. The other major of an equal two-suiter against their major.
    if (level() <= '2' && hcp() >= 16 && hcp() <= 18 && support <= 3 &&
        ((ctx.theirBidStrain == kHeartLetter && top == kSpadeLetter && strain() != kSpadeLetter) ||
         (ctx.theirBidStrain == kSpadeLetter && top == kHeartLetter && strain() != kHeartLetter))) {
        splinterBidAt(ctx, '1', otherMajorOf(ctx.theirBidStrain));
        return true;
    }
    // Rule D2.
    if (strong && ctx.losingTricks <= 8 && ctx.longSuit == kNoSuit &&
        (support >= 4 || (support == 3 && partnerCard(ctx, 1) >= kJack))) {
        raiseWithEqualSuits(ctx);
        return true;
    }
    // Rule D3. Six of partner's suit with a void and three aces.
    if (!currentByPartner() && pws >= 23 && hasVoid() && support >= 5 && aceCount() == 3) {
        raisePartner(ctx, '6');
        return true;
    }
    // Rule D4. Game in partner's major, the hand not flat.
    if (!currentByPartner() && longSuitMajor(ctx) && partnerMajor(ctx) && combined() >= 25 &&
        notFive332() != 0 && notFour333() != 0 && notFour432() != 0) {
        raisePartner(ctx, '4');
        return true;
    }
    // Rule D5.
    if (ctx.longSuitStrain != ctx.theirBidStrain && level() <= '3' && ctx.losingTricks <= 8 &&
        pws >= 25 && longSuitMinor(ctx) && ctx.longSuitLength >= 7 && longSuitTricks(ctx) >= 11 &&
        !stopper(true)) {
        jumpShiftInLongSuit(ctx);
        return true;
    }
    // Rule D6.
    if (pws >= 22 && ctx.losingTricks <= 4 && ctx.longSuit != kNoSuit) {
        jumpShiftInLongSuit(ctx);
        return true;
    }
    // Rule D7.
    if (pws >= 22 && ctx.losingTricks <= 8 && ctx.longSuitLength >= 7 && !stopper(true)) {
        splinterBidAt(ctx, '1', ctx.longSuitStrain);
        return true;
    }
    // Rule D8. A solid six-card suit after our three-level call, with a void or a singleton.
    const Rank singleton = cardOf(singletonSuit(), 1);
    const bool shortness =
        hasVoid() || (hasSingleton() && (pws >= 25 || singleton == kAce || singleton < kJack));
    if (isMajorLetter(ctx.theirBidStrain) && ourLastCall(kCallLevel) == '3' && level() <= '3' &&
        pws >= 22 && ctx.losingTricks <= 6 && ctx.longSuitLength >= 6 && longSuitSolid(ctx) &&
        ourSideFlagF() && shortness) {
        splinterBidAt(ctx, '1', ctx.longSuitStrain);
        return true;
    }
    // Rule D9.
    if (ctx.longSuit != kNoSuit && ctx.longSuitLength >= 6 && level() <= '2' && hcp() <= 20 &&
        ctx.losingTricks <= (longSuitMajor(ctx) ? 6 : 4) && !isBalanced()) {
        jumpShiftInLongSuit(ctx);
        return true;
    }
    // Rule D10. The cue bid in their last strain; over their notrump alone they have named
    // no suit to cue-bid, and the rule stays out (a cue bid of nothing would pass).
    if (isSuitLetter(theirLastBidStrain()) &&
        (ctx.losingTricks <= 4 || (level() <= '3' && pws >= 22 && ctx.losingTricks <= 6 &&
                                   !isBalanced() && (currentByPartner() || level() <= '2')))) {
        gameForcingCueBid(ctx, theirLastBidStrain());
        return true;
    }
    return false;
}

// E0-E4: partner's major, the ace ask with a singleton, the cue bid and the pass over
// partner's game, four of partner's major over their call.
bool sectionEFirstRules(SplinterContext& ctx) {
    const std::int32_t pws = ctx.pointsWithShortness;
    const std::int32_t support = ctx.lastCallSuitLength;
    // Rule E0.
    if (level() >= '3' && support >= 4 && !isGameContract() && longSuitMajor(ctx) &&
        partnerMajor(ctx) && ctx.longSuitStrain < strain()) {
        raisePartner(ctx);
        return true;
    }
    // Rule E1. The ace ask over the four level, short in their major.
    if (level() == '4' && aceCount() >= 2 && support >= 4 && partnerCard(ctx, 2) >= kQueen &&
        hasSingleton() && isMajorLetter(ctx.theirBidStrain) && partnerMajor(ctx) &&
        noFourNotrumpAsk() && (ctx.theirBidStrain == singletonSuit() || stopper(true)) &&
        pws >= 21 && !isSetLetter(ctx.theirCallABidder) && ourLastCall(kCallLevel) == '4' &&
        !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.partnerStrain);
        splinterAskForAces(ctx);
        return true;
    }
    // Rule E2. The cue bid in their last strain over partner's four of a minor. Over their
    // notrump alone, or when they have not bid, there is no suit of theirs to cue-bid (4NT
    // would read as an ace ask, a blank strain as a pass inside the force), and the rule stays
    // out for the later rules to choose.
    if (currentByPartner() && level() == '4' && support >= 6 &&
        workRank(ctx.longSuit, 2) >= kNine && !isGameContract() &&
        isSuitLetter(ctx.theirBidStrain)) {
        gameForcingCueBid(ctx, ctx.theirBidStrain);
        return true;
    }
    // Rule E3.
    if (currentByPartner() && level() == '4' && support >= 1 && pws < 22) {
        splinterPass();
        return true;
    }
    // Rule E4.
    if (currentCallByOpponent() && longSuitMinor(ctx) && ctx.longSuitStrain < ctx.partnerStrain &&
        support >= 4 && partnerMajor(ctx) && partnerIsPassedHand()) {
        if (level() <= '3' && ourSavedCallA(kCallLevel) == '2') setOurJumpBid();
        raisePartner(ctx, '4');
        return true;
    }
    return false;
}

// E5-E9: the long suit, notrump, and the slam moves after our three-level call.
bool sectionEMiddleRules(SplinterContext& ctx) {
    const std::int32_t pws = ctx.pointsWithShortness;
    const std::int32_t support = ctx.lastCallSuitLength;
    // Rule E5.
    if (level() == '3' && !isSetLetter(ctx.theirCallABidder) && ctx.longSuitLength >= 5 &&
        strain() < ctx.longSuitStrain && currentByPartner() && support <= 3 && pws <= 24) {
        splinterBidAt(ctx, '1', ctx.longSuitStrain);
        return true;
    }
    // Rule E6. Their suit is our long suit: notrump.
    if (level() <= '3' && ctx.longSuitStrain == ctx.theirBidStrain && !hasVoid()) {
        splinterBidAt(ctx, '1', kNotrumpLetter);
        return true;
    }
    // Rule E7.
    if (level() == '4' && ctx.longSuitLength >= 6 && longSuitTricks(ctx) >= 9 &&
        isSetLetter(ctx.theirCallABidder) && strain() < ctx.longSuitStrain &&
        currentCallByOpponent() && support <= 4 && pws <= 24 && partnerMinor(ctx) &&
        partnerIsPassedHand() && ourLastCall(kCallLevel) == '3') {
        splinterBidAt(ctx, '1', ctx.longSuitStrain);
        return true;
    }
    // Rule E8. The ace ask with three aces, long trumps and a singleton in their suit.
    if (pws >= 22 && aceCount() >= 3 && support >= 6 && partnerCard(ctx, 2) >= kQueen &&
        hasSingleton() && ctx.theirBidStrain == singletonSuit() &&
        (!isSetLetter(ctx.theirCallABidder) || stopper(false)) && ourLastCall(kCallLevel) == '3' &&
        !slamAskUnsafe()) {
        splinterAskForAces(ctx);
        return true;
    }
    // Rule E9. Partner's major with a short side suit after their one-level call.
    const bool theirOneLevelCall = isSetLetter(ctx.theirCallABidder) &&
                                   ctx.theirCallABidder != kDoubledMark &&
                                   ctx.theirCallALevel == '1';
    if (partnerMajor(ctx) && support >= 4 && longSuitMinor(ctx) && ctx.longSuitLength <= 6 &&
        partnerCard(ctx, 2) >= kQueen && shortSomewhere() && theirOneLevelCall &&
        ourLastCall(kCallLevel) >= '2' && currentByPartner()) {
        char raiseLevel = '1';
        if (ourLastCall(kCallLevel) == '2' &&
            (stopper(true) || ctx.theirBidStrain == singletonSuit() ||
             ctx.theirBidStrain == voidSuit())) {
            raiseLevel = '4';
            setOurJumpBid();
        }
        raisePartner(ctx, raiseLevel);
        return true;
    }
    return false;
}

// E10-E16: over the four level, and otherwise the jump shift in the long suit.
void sectionELastRules(SplinterContext& ctx) {
    const std::int32_t pws = ctx.pointsWithShortness;
    const std::int32_t support = ctx.lastCallSuitLength;
    const char theirHighest = theirHighestSuitBid();
    // Rule E10.
    if (currentCallByOpponent() && level() == '4' && theirHighest != kNoStrain &&
        theirHighest != strain()) {
        splinterBidAt(ctx, '1', ctx.longSuitStrain);
        return;
    }
    // Rule E11. Four of partner's major with a void in their suit.
    if (!sharedGlobal().levelBasic && level() == '3' && ctx.theirBidder == ctx.theirCallABidder &&
        support >= 4 && partnerMajor(ctx) && partnerCard(ctx, 2) >= kQueen && pws >= 22 &&
        currentCallByOpponent() && theirHighest == kNoStrain && voidSuit() == ctx.theirBidStrain &&
        longSuitMinor(ctx) && ctx.longSuitLength <= 5) {
        raisePartner(ctx, '4');
        return;
    }
    // Rule E12. The ace ask after our four-level call.
    if (pws >= 22 && ((aceCount() >= 2 && ctx.partnerStrain != kClubLetter) || aceCount() >= 3) &&
        support >= 4 && partnerCard(ctx, 2) >= kQueen && hasSingleton() && noFourNotrumpAsk() &&
        (ctx.theirBidStrain == singletonSuit() || doubleStopper(true)) &&
        ourLastCall(kCallLevel) == '4' && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(ctx.partnerStrain);
        splinterAskForAces(ctx);
        return;
    }
    // Rule E13.
    const bool partnersFour = currentByPartner() && level() == '4';
    if (partnersFour && theirHighest != kNoStrain && theirHighest > strain()) {
        if (pws < 22) {
            splinterPass();
        } else {
            raisePartner(ctx);
        }
        return;
    }
    // Rule E14.
    if (partnersFour && theirHighest != kNoStrain && theirHighest < strain() &&
        ctx.highSuit == kNoStrain && support >= 4 && !stopper(true)) {
        if (isGameContract()) {
            splinterPass();
        } else {
            raisePartner(ctx);
        }
        return;
    }
    // Rule E15.
    if (partnersFour && ctx.highSuit == kNoStrain && support >= 2 &&
        partnerCard(ctx, 1) >= kQueen && !isSetLetter(ctx.theirCallABidder) &&
        isMinorLetter(ctx.theirBidStrain) && partnerMajor(ctx)) {
        splinterPass();
        return;
    }
    // Rule E16.
    jumpShiftInLongSuit(ctx);
}

}  // namespace

bool splinterUnbalancedSection(SplinterContext& ctx, bool middleStrength) {
    const bool strong = !middleStrength && ctx.pointsWithShortness >= 19;
    if (sectionD(ctx, strong)) return true;
    if (!strong) return false;
    // Section E: a strong hand with a strictly longest suit and eight losers or fewer.
    if (ctx.longSuit != kNoSuit && ctx.losingTricks <= 8) {
        if (sectionEFirstRules(ctx)) return true;
        if (sectionEMiddleRules(ctx)) return true;
        sectionELastRules(ctx);
        return true;
    }
    // Section F: the other strong hands, not 5-3-3-2, 4-3-3-3 or 4-4-3-2.
    if (notFive332() == 0 || notFour333() == 0 || notFour432() == 0) return false;
    return splinterShapelyStrongSection(ctx);
}
