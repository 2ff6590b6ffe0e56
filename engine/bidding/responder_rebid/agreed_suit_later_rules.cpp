// The agreed-suit rules after the join, while nothing is decided: the first rules (A1 to A7:
// a pass as a passed hand, notrump or a long minor after our two-over-one, ace asks, a cue
// bid, at game), the two-over-one rules (C1 to C3), the B rules (raises, notrump, our long
// suit, a minor-suit game, a new suit, one penalty double, the default raise) and the closing
// step, which may still change the call and then settles it.
#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/every_call_groups.h"
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/bidding/responses/response_services.h"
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
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/strong_opening.h"
#include "engine/core/suit_finders.h"

namespace {

// Where a rule leaves the situation: the closing step next, the block ended by a double, or
// the rules after the situation next without the closing step.
enum class AgreedSuitEnd { ClosingStep, Ended, LaterRules };

// Playing tricks of the long suit plus its length.
std::int32_t longSuitTricks(const MainRulesContext& ctx) {
    return playingTricksLongSuit() + ctx.longLength;
}

bool kingInCurrentSuit() {
    return kingFirstOrSecond(sharedGlobal().curSuit);
}

// A minor-suit game: our side's one minor throughout, after our jump bid, partner at four.
bool minorSuitGame(const MainRulesContext& ctx) {
    return ctx.highSuit != kNoStrain && ctx.highSuit <= 'g' &&
           ctx.highSuit == ctx.lastCallStrain && ctx.highSuit == ctx.lastBidStrain &&
           ctx.highSuit == ctx.savedAStrain && ourSideMadeJumpBid() && ctx.lastCallLevel == '4';
}

// A stopper in the minor other than our last bid's.
bool stopperInOtherMinor(const MainRulesContext& ctx) {
    if (ctx.lastBidStrain == kClubLetter) return suitStopper(kDiamonds);
    if (ctx.lastBidStrain == kDiamondLetter) return suitStopper(kClubs);
    return false;
}

// A1 to A7; true when one applied, with `end` telling where the block goes.
bool firstRules(MainRulesContext& ctx, AgreedSuitEnd& end) {
    AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    // A1 A passed hand short in partner's suit after our jump shift: pass.
    if (!isGameContract() && isPassedHand() && ctx.lastCallSuitLength <= 2 && madeJumpShift()) {
        decidePass(ctx.decided);
        end = AgreedSuitEnd::LaterRules;
        return true;
    }
    // A2 After our two-over-one, flat, the first unbid suit stopped, a weak doubleton in
    // partner's suit at most: notrump, 3NT as a jump with 13 points over the two level.
    if (g.callLevel <= '2' && ctx.lastCallSuitLength <= 2 && ctx.twoOverOne &&
        (isBalanced() || notFive422() == 0) && firstUnbidSuitStopped() &&
        (ctx.lastCallSuitLength != 2 || cardOf(ctx.lastCallStrain, 2) <= kJack)) {
        if (g.callLevel == '2' && g.bidderPoints >= 13) {
            ctx.choose('3', kNotrumpLetter);
            setJumpShift(kNotrumpLetter);
        } else {
            ctx.choose('1', kNotrumpLetter);
        }
        end = AgreedSuitEnd::LaterRules;
        return true;
    }
    // A3 Partner's major after our two-over-one in a minor and our jump bid, 19 points and
    // the aces: raise and ask.
    if (ctx.longLength <= 6 && ctx.twoOverOne && ctx.lastCallSuitLength >= 2 &&
        isMajorLetter(ctx.lastCallStrain) && longMinorSuit(ctx) && g.bidderHcp >= 19 &&
        ourSideMadeJumpBid() && g.callLevel <= '4' && !hasVoid() &&
        (aces >= 3 || (aces >= 2 && workRank(g.curSuit, 1) == kAce))) {
        raiseAndAskForAces(ctx);
        end = AgreedSuitEnd::LaterRules;
        return true;
    }
    // A4 A good long minor after our two-over-one with 16 points: jump in it.
    if (ctx.longLength >= 6 && ctx.twoOverOne && ctx.lastCallSuitLength <= 2 &&
        longMinorSuit(ctx) && workRank(ctx.longSuit, 2) >= kJack && g.bidderHcp >= 16) {
        char level = levelAboveCall(1);
        if (g.callStrain > ctx.longSuitLetter) ++level;
        ctx.choose(level, ctx.longSuitLetter);
        setOurJumpBid();
        setOurSideFlagB();
        end = AgreedSuitEnd::LaterRules;
        return true;
    }
    // A5 15 points and the aces after our one-level start, partner at three: a cue bid.
    if (ctx.savedALevel == '1' && g.combinedPoints >= 15 &&
        (aces >= 2 || (aces == 1 && ctx.lastCallStrain >= kDiamondLetter &&
                       workRank(g.curSuit, 1) == kKing)) &&
        ctx.longLength <= 6 && g.callLevel == '3' && ctx.lastCallSuitLength >= 2 &&
        ctx.theirStrain == kUnset) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        char cue = chooseCueBid();
        if (cue == ctx.savedAStrain) cue = chooseBidSuit(1, true);
        if (cue == kNoCue) cue = ctx.highSuit;
        setSideCueBidMade();
        setOurSideFlagB();
        setOurSideGameForcing(1);
        chooseOrPass(ctx, '1', cue);
        end = AgreedSuitEnd::LaterRules;
        return true;
    }
    // A6 At game: pass when both sides have jumped; the later rules choose otherwise.
    if (isGameContract()) {
        if (g.sideFlagE[1] && g.sideFlagE[2]) decidePass(ctx.decided);
        end = AgreedSuitEnd::LaterRules;
        return true;
    }
    // A7 After our two-over-one, a fit and 22 points with the aces: raise and ask.
    const bool a7Fit =
        (ctx.lastCallSuitLength >= 4 &&
         (ctx.lastBidStrain != kClubLetter || ourConvention("myACOLF"))) ||
        (ctx.lastCallSuitLength == 3 && isMajorLetter(ctx.lastBidStrain) &&
         !ourConvention("myACOLF"));
    if (ctx.twoOverOne && a7Fit && g.bidderHcp >= 22 &&
        (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit() &&
                       ctx.lastCallStrain >= kDiamondLetter)) &&
        g.callLevel <= '4' && !hasVoid()) {
        raiseAndAskForAces(ctx);
        end = AgreedSuitEnd::ClosingStep;
        return true;
    }
    return false;
}

// C1 to C3, after our two-over-one; true when one applied.
bool twoOverOneRules(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool acol = ourConvention("myACOLF");
    const bool partnersNewMajorAtTwo = isMajorLetter(ctx.lastCallStrain) &&
                                       ctx.highSuit == kNoStrain && g.callLevel == '2';
    // C1 Four of partner's major, 19 points and the aces, Acol: raise and ask.
    if (partnersNewMajorAtTwo && ctx.lastCallSuitLength >= 4 && g.combinedPoints >= 19 &&
        enoughAces() && !hasVoid() && acol) {
        raiseAndAskForAces(ctx);
        return true;
    }
    // C2 22 points with a good major fit, forcing 1NT played: raise.
    if (isMajorLetter(ctx.lastBidStrain) && g.callLevel == '2' && ctx.lastCallSuitLength >= 3 &&
        g.combinedPoints >= 22 && workRank(g.curSuit, 1) >= kQueen && aceCount() >= 2 &&
        ourConvention("myForcing1NTF")) {
        ctx.raiseAndChoose(ctx.lastCallStrain);
        return true;
    }
    // C3 Three of partner's major, 19 points and three aces, Acol: raise and ask.
    if (partnersNewMajorAtTwo && ctx.lastCallSuitLength >= 3 && g.combinedPoints >= 19 &&
        aceCount() >= 3 && !hasVoid() && acol) {
        raiseAndAskForAces(ctx);
        return true;
    }
    return false;
}

// B1 to B8; true when one applied.
bool raiseAndNotrumpRules(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool oneNotrumpStart = ctx.savedALevel == '1' && ctx.savedAStrain == kNotrumpLetter;
    const bool jumped = ourSideMadeJumpBid() != 0;
    // B1 Our major after a two-over-one, 13 to 15: four of it, as a jump bid.
    if (isMajorLetter(ctx.lastBidStrain) && ctx.twoOverOne && g.callLevel == '2' &&
        ctx.lastCallSuitLength >= 3 && (g.bidderHcp >= 13 || g.combinedPoints >= 13) &&
        g.combinedPoints <= 15) {
        ctx.raiseAndChoose('4', ctx.lastBidStrain);
        setOurJumpBid();
        return true;
    }
    // B2 Over our 1NT start, partner's three-level major after our jump bid, 9 points:
    // raise.
    if (g.callLevel == '3' && oneNotrumpStart && g.combinedPoints >= 9 &&
        g.callStrain >= kHeartLetter && ctx.lastCallSuitLength >= 2 && jumped) {
        ctx.raiseAndChoose(ctx.lastCallStrain);
        return true;
    }
    // B3 Over our 1NT start at the three level with 9 points at most: pass.
    if (g.callLevel >= '3' && oneNotrumpStart && g.combinedPoints <= 9) {
        decidePass(ctx.decided);
        return true;
    }
    // B4 A balanced minor fit at the two level, 12 to 15: notrump.
    if (ctx.lastBidStrain <= 'g' && g.callLevel <= '2' && g.bidderPoints >= 12 &&
        g.bidderHcp <= 15 && ctx.savedAStrain <= 'g' && ctx.lastCallSuitLength <= 3 &&
        ctx.theirStrain == kUnset && isBalanced()) {
        ctx.choose(kNotrumpLetter);
        return true;
    }
    // B5 4-3-3-3 with 8 to 10 over our 1NT start after their bid: notrump.
    if (ctx.lastBidStrain <= 'g' && g.callLevel == '3' && ctx.highSuit == kNoStrain &&
        g.callBidder == partnerLetter() && oneNotrumpStart && g.bidderHcp >= 8 &&
        g.bidderHcp <= 10 && ctx.longSuitLetter != ctx.lastCallStrain &&
        ctx.longSuitLetter <= 'g' && ctx.theirStrain != kUnset && jumped &&
        notFour333() == 0) {
        ctx.choose(kNotrumpLetter);
        return true;
    }
    // B6 9 to 12, balanced, partner's three-level minor after our jump bid: notrump.
    if (ctx.lastCallStrain < kHeartLetter && ctx.highSuit == kNoStrain && g.bidderHcp >= 9 &&
        g.bidderHcp <= 12 && ctx.lastCallSuitLength <= 3 && g.callBidder == partnerLetter() &&
        g.callLevel == '3' && g.callStrain != kNotrumpLetter && jumped &&
        firstUnbidSuitStopped() && isBalanced()) {
        ctx.choose(kNotrumpLetter);
        return true;
    }
    // B7 No suit of ours named yet.
    if (ctx.highSuit == kNoStrain) {
        // a. After our jump bid, their three-level call, three of partner's suit: raise.
        if (g.combinedPoints >= 9 && jumped && g.callBidder != g.actingLetter &&
            g.callBidder != partnerLetter() && g.callLevel == '3' &&
            ctx.lastCallSuitLength >= 3) {
            ctx.raiseAndChoose(ctx.lastCallStrain);
            return true;
        }
        // b. A minimum with a weak holding in partner's minor: pass. Not below game when our
        // strong opening forces to game (partner's strong 2c): the weak hand keeps it open.
        if (ctx.lastCallStrain <= 'g' && g.combinedPoints <= 11 && ctx.lastCallSuitLength <= 3 &&
            workRank(g.curSuit, 2) <= kJack &&
            (g.combinedPoints <= 9 || ctx.lastCallSuitLength <= 2 || !jumped) &&
            (!ourStrongOpeningForcesToGame() || isGameContract())) {
            decidePass(ctx.decided);
            return true;
        }
    }
    // B8 Our long major after a two-over-one, with the tricks: bid it.
    if (ctx.twoOverOne && g.callLevel == '2' && ctx.lastCallSuitLength <= 2 &&
        ctx.longLength >= 6 && longMajorSuit(ctx) &&
        (g.bidderHcp >= 13 || g.combinedPoints >= 13) && longSuitTricks(ctx) >= 10) {
        ctx.choose(ctx.longSuitLetter);
        return true;
    }
    return false;
}

// B9 to B12 in a minor-suit game; true when one applied.
bool minorSuitGameRules(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!minorSuitGame(ctx)) return false;
    // B9 A passed minimum after their bid: pass.
    if (g.combinedPoints <= 11 && isPassedHand() && theirSeatMark() != kUnset) {
        decidePass(ctx.decided);
        return true;
    }
    // B10 A seven-card suit: the ace ask.
    if (ctx.sevenCardSuit != '0') {
        askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
        return true;
    }
    // B11 Without inverted minors, 14 points at most: pass.
    if (!ourConvention("myZelInvMinorR") && g.combinedPoints <= 14) {
        decidePass(ctx.decided);
        return true;
    }
    // B12 16 points, two aces, the trump king and a small singleton: a cue bid, or our suit.
    if (ctx.theirStrain == kUnset && g.combinedPoints >= 16 && aceCount() >= 2 &&
        holdsKingInOurHighestSuit() && hasSingleton() && !singletonHonourNotAce() &&
        !slamAskUnsafe()) {
        const char cue = chooseCueBid();
        if (cue == kNoCue) {
            ctx.choose(ctx.savedAStrain);
        } else {
            setSideCueBidMade();
            ctx.choose(cue);
        }
        return true;
    }
    return false;
}

// B13 to B22; `end` tells where the block goes after the rule that applied (B22 always
// applies).
void strongHandAndDefaultRules(MainRulesContext& ctx, AgreedSuitEnd& end) {
    AGlobal& g = sharedGlobal();
    const bool quiet = ctx.theirStrain == kUnset;
    const bool jumped = ourSideMadeJumpBid() != 0;
    const std::int32_t aces = aceCount();
    const bool threeAcesOrTwoAndKing = aces >= 3 || (aces == 2 && kingInCurrentSuit());
    // B13 19 points and the aces without a two-over-one: a new good suit.
    const char newSuit = unbidSuitFiveOrGoodFour();
    if (ctx.strainToBid <= 'g' && g.combinedPoints >= 19 && !ctx.twoOverOne && quiet &&
        newSuit != kNoStrain && threeAcesOrTwoAndKing) {
        ctx.choose(newSuit);
        setOurSideFlagB();
        return;
    }
    // B14 Four of partner's major after our jump shift, Acol, 19 points and the aces: raise
    // and ask.
    if (ctx.strainToBid == kNoStrain && g.combinedPoints >= 19 && !ctx.twoOverOne &&
        ctx.lastCallStrain >= kHeartLetter && quiet && ctx.lastCallSuitLength >= 4 &&
        threeAcesOrTwoAndKing && madeJumpShift() && ourConvention("myACOLF") &&
        g.callLevel <= '4' && !hasVoid()) {
        raiseAndAskForAces(ctx);
        return;
    }
    // B15 Their four-level bid in our first suit below its level, 12 to 15 with the trumps:
    // double for penalties.
    if (g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
        g.callBidder != g.actingLetter && ctx.savedAStrain == ctx.theirBidStrain &&
        ctx.theirBidLevel < ctx.savedALevel && g.callLevel >= '4' && g.bidderHcp >= 12 &&
        g.bidderHcp <= 15 && enoughTricksInContractSuit() && lengthCoversCallLevel()) {
        doubleAndEndBlock(ctx);
        end = AgreedSuitEnd::Ended;
        return;
    }
    // B16 After a take-out double, Acol, a long suit with the tricks below the current
    // strain: bid it.
    if (quiet && ourStrongOpeningMark() && g.callLevel <= '3' && ctx.lastCallSuitLength <= 3 &&
        ctx.longLength >= 6 && longSuitTricks(ctx) >= 9 && ctx.longSuitLetter < g.callStrain &&
        ourConvention("myACOLF")) {
        ctx.choose(ctx.longSuitLetter);
        return;
    }
    // B17 Game forcing after a two-over-one, 20 points and a long suit: raise partner.
    if (ctx.gameForcing && ctx.twoOverOne && ctx.lastCallSuitLength >= 3 && !jumped &&
        g.combinedPoints >= 20 && ctx.longLength >= 6 && longSuitTricks(ctx) >= 10 &&
        g.callLevel == '2' && ctx.lastBidSeat == partnerLetter() && quiet &&
        ctx.highSuit == kNoStrain && aces >= 2) {
        ctx.raiseAndChoose(ctx.lastCallStrain);
        return;
    }
    // B18 Forcing 1NT played, a long suit with 15 points after a two-over-one: bid it.
    if (ctx.twoOverOne && ctx.lastCallSuitLength <= 3 && !jumped && g.bidderPoints >= 15 &&
        ctx.longLength >= 6 && longSuitTricks(ctx) >= 9 && ourConvention("myForcing1NTF")) {
        ctx.choose(ctx.longSuitLetter);
        return;
    }
    // B19 Their major stopped, 12 points, flat, the other minor stopped: notrump.
    if (!ctx.twoOverOne && g.callLevel <= '3' && ctx.lastCallSuitLength <= 4 &&
        ctx.theirBidStrain != kNotrumpLetter && ourSeatMark() == kUnset &&
        ctx.lastBidStrain <= 'g' && ctx.theirStrain >= kHeartLetter &&
        lengthOfSuit(theirLastBidStrainIndex()) < 4 && g.bidderHcp >= 12 &&
        (notFour432() == 0 || notFour333() == 0) &&
        (checkTheirJacobyTransfer(true) || theirSuitAJxOrKJx()) && stopperInOtherMinor(ctx)) {
        ctx.choose(kNotrumpLetter);
        return;
    }
    if (ctx.twoOverOne) {
        // B20 A major fit at the three level after our jump bid, forcing 1NT played: a cue
        // bid.
        if (g.callLevel == '3' && ctx.lastCallSuitLength >= 2 && isMajorLetter(ctx.highSuit) &&
            isMajorLetter(ctx.lastBidStrain) && jumped && ctx.theirBidSeat == kUnset &&
            g.combinedPoints >= 16 && aces >= 1) {
            const char cue = chooseCueBid();
            if (cue != kNoCue && cue != ctx.savedAStrain && cue != ctx.lastCallStrain &&
                ourConvention("myForcing1NTF")) {
                ctx.choose(cue);
                setSideCueBidMade();
                return;
            }
        }
    } else {
        // B21 Our long major at the three level after our jump bid: bid it.
        if (g.combinedPoints >= 13 && g.callLevel == '3' && ctx.strainToBid == kNoStrain &&
            ctx.longLength >= 5 && longMajorSuit(ctx) && ctx.theirBidSeat == kUnset &&
            ctx.lastCallSuitLength <= 3 && jumped) {
            ctx.choose(ctx.longSuitLetter);
            return;
        }
    }
    // B22 Our suit: game with 17 points and no two-over-one, otherwise the cheapest level,
    // and game after a two-over-one with 13 to 15 over partner's two-level major.
    const bool game = ctx.strainToBid <= 'g' && g.combinedPoints >= 17 && !ctx.twoOverOne;
    if (game && ctx.lastCallLevel == '2') setOurJumpBid();
    ctx.raiseAndChoose(game ? '4' : '1', ctx.lastBidStrain);
    if (ctx.twoOverOne && g.callLevel == '2' && g.combinedPoints >= 13 &&
        g.combinedPoints <= 15 && ctx.lastCallStrain >= kHeartLetter) {
        g.newBidLevel = '4';
        setOurJumpBid();
    }
}

// The closing step: notrump with their suit stopped, six with a void and three aces, a pass
// in competition, five after our jump bid with a void in their suit, the ace ask, or a pass
// over their 2NT; then the call is settled.
void closingStep(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool jumped = ourSideMadeJumpBid() != 0;
    const bool quiet = ctx.theirStrain == kUnset;
    // T1 13 points, balanced, their suit stopped below game: notrump at the level chosen.
    // Game chosen at four in our suit (B22) becomes the notrump game, 3NT: a 4NT over
    // partner's suit names no contract partner can read but an ask.
    if (g.bidderHcp >= 13 && g.callLevel <= '3' && !quiet && isBalanced() &&
        checkTheirTransferOrBrozel(false)) {
        ctx.strainToBid = kNotrumpLetter;
        raiseOurHighestSuitBid(kNoStrain);
        if (g.newBidLevel == '4') g.newBidLevel = '3';
    } else if (g.bidderHcp >= 16 && ctx.lastBidSeat == partnerLetter() &&
               ctx.lastCallStrain == ctx.highSuit && ctx.highSuit != kNoStrain && quiet &&
               g.callLevel == '4' && hasVoid() && aceCount() == 3) {
        // T2 16 points, a void and three aces over partner's four-level bid in our suit: six.
        g.newBidLevel = '6';
    } else if (ctx.theirBidLevel < ctx.savedALevel && ctx.theirBidStrain == ctx.savedAStrain &&
               isMajorLetter(ctx.lastBidStrain) && ourSeatMark() == partnerLetter() &&
               g.callLevel <= '3' && g.combinedPoints <= 11) {
        // T3 Their bid of our first suit, a minimum: pass.
        decidePass(ctx.decided);
    } else if (jumped) {
        // T4 After our jump bid the call is settled; five with 13 points and a void in their
        // suit.
        g.bidDecidedFlag = 1;
        if (g.combinedPoints >= 13 && ctx.lastCallSuitLength >= 3 && !ctx.twoOverOne &&
            ctx.strainToBid <= 'g' && !quiet && suitWithLength(0) == ctx.theirStrain) {
            g.newBidLevel = '5';
            if (ctx.lastCallLevel == '3') setOurJumpBid();
        }
    } else if (g.combinedPoints >= 20 && ctx.longLength == 6 && g.callLevel == '2' &&
               ctx.lastBidSeat == partnerLetter() && ctx.lastCallSuitLength >= 3 &&
               ctx.twoOverOne && quiet && ctx.highSuit == kNoStrain && !hasVoid() &&
               aceCount() >= 2 && !ourConvention("myForcing1NTF")) {
        // T5 20 points and a six-card suit after a two-over-one: raise and ask.
        raiseAndAskForAces(ctx);
    } else if (g.combinedPoints <= 11 && ctx.lastCallSuitLength <= 2 &&
               ctx.theirBidLevel == '2' && ctx.theirBidStrain == kNotrumpLetter &&
               isMajorLetter(ctx.lastCallStrain) && ctx.highSuit == kNoStrain &&
               ctx.lastBidSeat == partnerLetter() && theirSeatMark() != kUnset) {
        // T6 Their 2NT over partner's major, a minimum short in it: pass.
        decidePass(ctx.decided);
        raiseOurHighestSuitBid(kNoStrain);
    }
    ctx.decided = 1;
}

}  // namespace

void agreedSuitLaterRules(MainRulesContext& ctx) {
    AgreedSuitEnd end = AgreedSuitEnd::ClosingStep;
    if (firstRules(ctx, end)) {
        if (end == AgreedSuitEnd::ClosingStep) closingStep(ctx);
        return;
    }
    if (!(ctx.twoOverOne && twoOverOneRules(ctx)) && !raiseAndNotrumpRules(ctx) &&
        !minorSuitGameRules(ctx)) {
        strongHandAndDefaultRules(ctx, end);
        if (end == AgreedSuitEnd::Ended) return;
    }
    closingStep(ctx);
}
