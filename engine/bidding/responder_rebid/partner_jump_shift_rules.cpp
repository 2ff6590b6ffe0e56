#include "engine/bidding/responder_rebid/partner_jump_shift_rules.h"

#include <cstdint>

#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/bidding/responder_rebid/natural_rebid.h"
#include "engine/bidding/responder_rebid/partner_jump_shift_terms.h"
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
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// Shortness for a slam: a void and a singleton that is not a bare honour, two voids, or two
// singletons that are not both bare honours.
bool slamShape() {
    return (hasVoid() && hasSingleton() && !singletonHonourNotAce()) || hasTwoVoids() ||
           (hasTwoOrMoreSingletons() && !twoSingletonHonours());
}

// J10's level for our six-card major, by the first step of its table that applies.
char sixCardMajorLevel(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    const bool acol = ourConvention("myACOLF");
    const bool range1517 = ourConvention("myT15_17");
    const bool range1618 = ourConvention("myT16_18");
    const bool quiet = ctx.theirStrain == kUnset;
    const bool acolJumpShiftOverMajor =
        acol && isMajorLetter(ctx.lastBidStrain) && partnerMadeJumpShift();
    // a: slam values, a long strong suit and a slam shape.
    if (quiet && lastCallTwoNotrump(ctx) && points >= 15 && ctx.longLength >= 7 &&
        longSuitTricks(ctx) >= 11 && slamShape() && !acolJumpShiftOverMajor) {
        return '6';
    }
    const bool afterOurOneLevelStart = lastCallTwoNotrump(ctx) && ctx.savedALevel == '1' && quiet;
    // b: 17, or 16 outside Acol, over partner's 2NT: the three level, forcing.
    if (afterOurOneLevelStart && (points >= 17 || (points == 16 && !acol))) return '3';
    // c: a medium hand by our notrump range: game, as a jump shift.
    if (afterOurOneLevelStart && !acol &&
        ((points >= 13 && points <= 15 && (range1517 || range1618)) ||
         (points == 12 && range1618))) {
        setJumpShift(ctx.strainToBid);
        return '4';
    }
    // d: partner's 2NT after our major over partner's minor: game.
    if (lastCallTwoNotrump(ctx) && ctx.lastBidStrain < kHeartLetter &&
        isMajorLetter(ctx.savedAStrain) && quiet && points >= 7 && points <= 14 && !acol) {
        return '4';
    }
    // e: a flat hand with values over partner's 2NT: the three level.
    if (quiet && lastCallTwoNotrump(ctx) && !hasVoid() && !hasSingleton() && !acol &&
        (points >= 8 || (points == 7 && (range1517 || range1618)) ||
         (points == 6 && range1618))) {
        return '3';
    }
    // f: 7 to 14: game.
    if (points >= 7 && points <= 14 && !acolJumpShiftOverMajor) return '4';
    // g: the cheapest level.
    return '1';
}

// J2 to J10: partner's jump shift outside the minor-and-notrump auction, with a long suit.
bool longSuitRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // J2 After our own jump shift, with no suit named: 6NT.
    if (ctx.jumpShifted && ctx.highSuit == kNoStrain && !isPassedHand() &&
        ourSeatMark() == kUnset && !theirSideBidFlag()) {
        ctx.choose('6', kNotrumpLetter);
        return true;
    }
    // J3 A weak long major without the top cards after our 1NT, short in partner's suits: the
    // natural rebid, whatever it chooses.
    if ((ctx.longLength == 6 || ctx.longLength == 7) && g.bidderHcp <= 5 && longMajor(ctx) &&
        ourFirstCallOneNotrump(ctx) && workRank(ctx.longSuit, 2) <= kNine &&
        ctx.lastCallSuitLength <= 2 && ctx.lastBidSuitLength <= 2 && !isGameContract()) {
        chooseNaturalRebid(ctx.decided, ctx.strainToBid);
        return true;
    }
    // J4 A six-card suit, 10 points and a new five-card suit: show it.
    const char unbidFive = unbidFiveCardSuit();
    if (ctx.lastCallSuitLength <= 3 && ctx.highSuit == kNoStrain && ctx.theirStrain == kUnset &&
        ctx.longLength >= 6 && unbidFive != kNoStrain && g.bidderHcp >= 10 &&
        ctx.savedALevel == '1') {
        ctx.choose(unbidFive == ctx.savedAStrain ? ctx.longSuitLetter : unbidFive);
        setOurSideFlagB();
        return true;
    }
    // J5 Five cards of our last bid's suit: raise it.
    if (ctx.lastCallSuitLength <= 3 && ctx.highSuit == kNoStrain && ctx.theirStrain == kUnset &&
        ctx.longLength >= 6 && ctx.lastBidSuitLength >= 5 && g.bidderHcp >= 10 &&
        ctx.savedALevel == '1') {
        ctx.raiseAndChoose(ctx.lastBidStrain);
        return true;
    }
    // J6 A seven-card major headed by A-K-Q-J without side controls over partner's
    // three-level bid: four of the major.
    if (ctx.longLength >= 7 && g.callLevel == '3' && g.callBidder == partnerLetter() &&
        g.callStrain < ctx.longSuitLetter && longMajor(ctx) &&
        workRank(ctx.longSuit, 4) == kJack && !hasVoid() && !hasSingleton() && aceCount() <= 1 &&
        kingCount() <= 1) {
        ctx.choose('4', ctx.longSuitLetter);
        setJumpShift(ctx.longSuitLetter);
        return true;
    }
    // J7 A weak six-card major and three cards of our last major: support that major.
    if (ctx.longLength <= 6 && longMajor(ctx) && !isGameContract() &&
        ctx.lastCallSuitLength <= 3 && ctx.lastBidStrain != ctx.lastCallStrain &&
        isMajorLetter(ctx.lastBidStrain) && ctx.lastCallStrain != kNotrumpLetter &&
        workRank(ctx.longSuit, 1) <= kQueen && ctx.lastBidSuitLength >= 3) {
        ctx.raiseAndChoose(ctx.lastBidStrain);
        return true;
    }
    // J8 A seven-card major, two aces and a good singleton over partner's 2NT, outside
    // Acol: 4C, with the slam conventions set aside.
    if (ctx.longLength >= 7 && longMajor(ctx) && !isGameContract() &&
        lastCallTwoNotrump(ctx) && ctx.savedALevel == '1' && ctx.theirStrain == kUnset &&
        g.combinedPoints >= 14 && longSuitTricks(ctx) >= 10 && !ourConvention("myACOLF") &&
        hasSingleton() && !singletonHonourNotAce() && aceCount() >= 2) {
        suspendConventionSwitches();
        ctx.choose('4', kClubLetter);
        return true;
    }
    // J9 A long major without playing strength, 19 points: preference between partner's
    // suits.
    if (ctx.longLength >= 6 && longMajor(ctx) && !isGameContract() &&
        ctx.lastCallStrain <= 'g' && ctx.lastCallStrain != ctx.lastBidStrain &&
        ctx.theirStrain == kUnset && g.combinedPoints >= 19 && longSuitTricks(ctx) <= 9) {
        ctx.raiseAndChoose(ctx.lastBidSuitLength + 1 >= ctx.lastCallSuitLength
                               ? ctx.lastBidStrain
                               : ctx.lastCallStrain);
        return true;
    }
    // J10 Our six-card major at the level the values ask.
    if (ctx.longLength >= 6 && longMajor(ctx) && !isGameContract()) {
        const char level = sixCardMajorLevel(ctx);
        if (g.combinedPoints >= 7) g.bidDecidedFlag = 1;
        ctx.choose(level, ctx.longSuitLetter);
        return true;
    }
    return false;
}

// J11 to J13: no long major, or the contract at game.
void shorterSuitRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (ourFirstCallOneNotrump(ctx)) {
        // J11 A 4-4-4-1 with the singleton in our last suit, the suits stopped and few
        // controls: notrump.
        const std::int32_t aces = aceCount();
        const bool kingInCurrentSuit = kingFirstOrSecond(g.curSuit);
        if (ctx.lastBidSuitLength == 1 && g.callLevel <= '3' && ctx.lastCallStrain <= 'g' &&
            notFour441() == 0 && g.bidderPoints >= 6 &&
            (aces == 0 || (aces == 1 && !kingInCurrentSuit)) && stoppedSuitCount(true) >= 3 &&
            firstUnbidSuitStopped()) {
            ctx.choose('1', kNotrumpLetter);
            return;
        }
        // J12 Support for partner's suit with shortness and 9 points: raise it; otherwise the
        // natural rebid.
        if ((ctx.lastCallSuitLength >= 4 ||
             (ctx.lastCallSuitLength == 3 && isMajorLetter(ctx.lastCallStrain))) &&
            g.combinedPoints >= 9 && (hasVoid() || hasSingleton())) {
            ctx.raiseAndChoose('1', ctx.lastCallStrain);
        } else {
            chooseNaturalRebid(ctx.decided, ctx.strainToBid);
        }
        return;
    }
    // J13 At game after our side's bid-rule call: pass; otherwise the working suit for the
    // later rules is our saved call D's (after that call) or our last bid's.
    if (ourSideBidFlag() && isGameContract()) {
        decidePass(ctx.decided);
        return;
    }
    g.curSuit = strainIndex(ourSideBidFlag() ? ctx.savedDStrain : ctx.lastBidStrain);
}

}  // namespace

void partnerJumpShiftFirstRules(MainRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    // J1 16 points and our major over partner's weak jump overcall: cue-bid their minor,
    // game forcing.
    const char partner = partnerLetter();
    if (isMajorLetter(ctx.highSuit) && g.bidderHcp >= 16 && ctx.savedASeat == kDoubledMark &&
        ctx.theirBidLevel == '1' && g.weakJumpOvercallLetter() == partner &&
        ctx.theirStrain != kUnset && ctx.theirStrain <= kDiamondLetter && !ctx.twoOverOne &&
        theirHighestSuitBid() == ctx.savedAStrain && ourSeatMark() == partner) {
        ctx.choose(ctx.savedAStrain);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return;
    }
    // Branch: partner's minor and our notrump at the one level have rules of their own.
    if (ctx.lastBidStrain <= kDiamondLetter && ctx.lastBidSeat == partner &&
        ctx.savedALevel == '1' && ctx.lastCallStrain == kNotrumpLetter && !ctx.gameForcing) {
        partnerJumpShiftMinorNotrumpBranch(ctx);
        return;
    }
    if (longSuitRules(ctx)) return;
    shorterSuitRules(ctx);
}
