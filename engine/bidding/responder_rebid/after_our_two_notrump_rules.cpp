// The main rules after our 2NT as our first call (G1 to G20): pass in competition or at a high
// level, raise our major, 3NT with the suits stopped, notrump, game in partner's suit, the
// ace ask after our 3NT, and preference in competition. Partner's suit is the strain of our
// side's last call; our bid suit is our last bid's.
#include <cstdint>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/every_call_groups.h"
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

void threeNotrump(MainRulesContext& ctx) {
    ctx.choose('3', kNotrumpLetter);
}

// G17 After partner's game or our 3NT; true when one of its steps applied.
bool afterGameOrOurThreeNotrump(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // a. Our 3NT: ask for aces with 19 points below the four level, otherwise pass.
    if (ctx.lastCallLevel == '3' && ctx.lastCallStrain == kNotrumpLetter) {
        if (g.bidderPoints >= 19 && g.callLevel <= '3') {
            suspendConventionSwitches();
            clearOurSideFlagC();
            askForAcesFourNotrump(ctx.decided, ctx.strainToBid);
        } else {
            decidePass(ctx.decided);
        }
        return true;
    }
    // b. Partner's game: four of a major or notrump, five of a minor: pass.
    if ((ctx.lastCallLevel == '4' && ctx.lastCallStrain > 'g') ||
        (ctx.lastCallLevel == '5' && ctx.lastCallStrain < kHeartLetter)) {
        decidePass(ctx.decided);
        return true;
    }
    // c. Support for partner's suit with 10 points: raise it.
    if (g.bidderPoints >= 10 && !madeJumpShift() &&
        (ctx.lastCallSuitLength >= 3 || (ctx.lastCallSuitLength == 2 && g.curSuit <= 2))) {
        ctx.raiseAndChoose('1', ctx.lastCallStrain);
        return true;
    }
    // d. At the Advanced level, partner's noted letter, at game: pass.
    if (g.levelAdvanced && g.auctionCharC == partnerLetter() && isGameContract()) {
        decidePass(ctx.decided);
        return true;
    }
    return false;
}

// G16 Game in partner's suit: the support it needs.
bool supportForGameInPartnersSuit(const MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.lastCallSuitLength >= 4) return true;
    if (ctx.lastCallSuitLength != 3) return false;
    if (!ourConvention("myACOLF") && isMajorLetter(ctx.lastCallStrain) &&
        ctx.lastCallStrain <= ctx.lastBidStrain) {
        return true;
    }
    return ctx.lastCallStrain <= kDiamondLetter && g.curSuit != 0 &&
           workRank(g.curSuit, 1) >= kJack && ctx.lastCallStrain != ctx.lastBidStrain;
}

// G1 to G8; true when one decided.
bool competitionAndThreeNotrumpRules(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // G1 The opponents came in below our last call, the bidding at the four level, at most
    // 14 points: pass.
    if (ctx.theirStrain != kUnset && theirSavedCallA(kCallLetter) == ctx.theirBidSeat &&
        theirSavedCallA(kCallLevel) < ctx.lastCallLevel && g.callLevel >= '4' &&
        g.combinedPoints <= 14) {
        decidePass(ctx.decided);
        return true;
    }
    // G2 At the six level, or at game (or limit-raise Advanced bidding) after their bid: pass.
    if (g.callLevel >= '6' || (theirSideBidFlag() && isGameContract()) ||
        (theirSideBidFlag() && g.levelAdvanced && ourConvention("myLmtRF"))) {
        decidePass(ctx.decided);
        return true;
    }
    // G3 Four cards of our major, or three headed by the jack: raise it.
    if (isMajorLetter(ctx.lastBidStrain) && !isGameContract() &&
        (ctx.lastBidSuitLength >= 4 ||
         (ctx.lastBidSuitLength == 3 && workRank(ourLastBidStrainIndex(), 1) >= kJack))) {
        ctx.raiseAndChoose('1', ctx.lastBidStrain);
        return true;
    }
    const bool partnersNewMinorOverOurMajor =
        g.callLevel <= '3' && ctx.highSuit == kNoStrain &&
        ctx.lastCallStrain != ctx.lastBidStrain && isMajorLetter(ctx.lastBidStrain) &&
        ctx.lastCallStrain <= 'g';
    // G4 15 points, partner's minor over our major and their suit stopped: 3NT.
    if (partnersNewMinorOverOurMajor && g.bidderHcp >= 15 && checkTheirJacobyTransfer(false)) {
        threeNotrump(ctx);
        return true;
    }
    // G5 A balanced passed hand after partner's minor, with our seat's 2NT: 3NT.
    if (g.callLevel <= '3' && ctx.highSuit == kNoStrain && isPassedHand() &&
        ourSeatMark() == partnerLetter() && ctx.savedASeat == g.actingLetter &&
        ctx.lastCallStrain <= kDiamondLetter && isBalanced()) {
        threeNotrump(ctx);
        return true;
    }
    // G6 Balanced with every suit stopped, short in our suit, no competition: 3NT.
    if (ctx.highSuit == kNoStrain && ctx.lastCallLevel <= '3' && ctx.theirStrain == kUnset &&
        ctx.lastCallSuitLength <= 4 && ctx.lastCallStrain <= kDiamondLetter &&
        (ctx.lastBidSuitLength <= 2 ||
         (ctx.lastBidSuitLength == 3 && ctx.lastBidStrain <= 'g')) &&
        isBalanced() && stoppedSuitCount(true) == 4) {
        threeNotrump(ctx);
        return true;
    }
    // G7 After our jump shift, balanced with three suits stopped outside our minor: 3NT.
    if (ctx.highSuit == kNoStrain && madeJumpShift() && g.callLevel <= '3' &&
        ctx.lastCallSuitLength <= 3 && ctx.lastCallStrain <= kDiamondLetter &&
        ctx.lastCallStrain == ctx.lastBidStrain && isBalanced() && stoppedSuitCount(false) == 3) {
        threeNotrump(ctx);
        return true;
    }
    // G8 At most 14 points, partner's minor over our major, their suit stopped: pass when
    // short in our suit or long in partner's, otherwise raise our suit.
    if (partnersNewMinorOverOurMajor && g.bidderHcp <= 14 && checkTheirJacobyTransfer(false)) {
        if (ctx.lastBidSuitLength <= 1 || ctx.lastBidSuitLength + 1 < ctx.lastCallSuitLength) {
            decidePass(ctx.decided);
        } else {
            ctx.raiseAndChoose('1', ctx.lastBidStrain);
        }
        return true;
    }
    return false;
}

// G9 to G15; true when one decided.
bool notrumpAndRaiseRules(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool quiet = ctx.theirStrain == kUnset;
    // G9 A balanced passed hand with four of partner's lower minor: notrump.
    if (ctx.lastBidSuitLength <= 2 && ctx.lastCallSuitLength == 4 && quiet &&
        ctx.lastCallStrain <= 'g' && ctx.lastCallStrain < ctx.lastBidStrain &&
        g.callLevel <= '3' && isBalanced() && isPassedHand()) {
        ctx.choose('1', kNotrumpLetter);
        return true;
    }
    // G10 No shortness, partner's minor and two unbid suits stopped: notrump.
    if (ctx.lastBidSuitLength <= 3 && ctx.lastCallSuitLength <= 4 &&
        (ourConvention("myACOLF") || !ourConvention("myJacoby2NT")) &&
        ctx.lastCallStrain <= kDiamondLetter && g.curSuit != 0 && g.callLevel <= '3' &&
        !hasVoid() && !hasSingleton() && countStoppedUnbidSuits() >= 2) {
        ctx.choose('1', kNotrumpLetter);
        return true;
    }
    // G11 A weak passed hand in partner's minor, our suit, with few stoppers: pass.
    if (ctx.lastCallSuitLength <= 3 && ctx.lastCallStrain <= kDiamondLetter &&
        ctx.lastCallStrain == ctx.lastBidStrain && isPassedHand() && g.bidderHcp <= 11 &&
        stoppedSuitCount(false) <= 2 && !isGameContract()) {
        decidePass(ctx.decided);
        return true;
    }
    // G12 Two good spades of our one-level bid over partner's hearts: spades.
    if (ctx.lastCallSuitLength == 3 && ctx.lastCallStrain == kHeartLetter &&
        ctx.lastBidStrain == kSpadeLetter && ctx.lastBidLevel == '1' &&
        ctx.lastBidSuitLength == 2 && cardOf(kSpadeLetter, 2) >= kTen && !isGameContract() &&
        ourSeatMark() == partnerLetter()) {
        ctx.raiseAndChoose('1', ctx.lastBidStrain);
        return true;
    }
    // G13 A passed hand with our one-level major headed by the queen or better: raise it.
    if (ctx.lastBidSuitLength == 2 && ctx.lastCallSuitLength <= 3 && quiet &&
        isMajorLetter(ctx.lastBidStrain) && ctx.lastBidLevel == '1' &&
        workRank(ourLastBidStrainIndex(), 1) >= kQueen && ctx.lastCallStrain <= 'g' &&
        g.callLevel == '3' && isPassedHand()) {
        ctx.raiseAndChoose('1', ctx.lastBidStrain);
        return true;
    }
    // G14 12 points, balanced, partner's minor over ours, the first unbid suit stopped:
    // notrump.
    if (ctx.lastBidSuitLength <= 3 && ctx.lastBidStrain <= 'g' && quiet &&
        ctx.lastCallStrain != ctx.lastBidStrain && ctx.lastCallSuitLength <= 4 &&
        ctx.lastCallStrain <= 'g' && g.callLevel <= '3' && g.bidderHcp >= 12 && isBalanced() &&
        firstUnbidSuitStopped()) {
        ctx.choose('1', kNotrumpLetter);
        return true;
    }
    // G15 Partner's long new suit and at most 18 points outside Acol: pass.
    if (g.combinedPoints <= 18 && ctx.lastCallSuitLength > ctx.lastBidSuitLength + 1 &&
        ctx.lastCallStrain != kNotrumpLetter && g.callBidder == partnerLetter() &&
        ctx.lastCallStrain != ctx.lastBidStrain && !ourConvention("myACOLF") &&
        ourSeatMark() == partnerLetter()) {
        decidePass(ctx.decided);
        return true;
    }
    return false;
}

// G16 to G20; true when one decided.
bool gameAndPreferenceRules(MainRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    // G16 Support for partner's suit: game in it, four of a minor after our jump shift in it
    // with 12 points and four cards, otherwise five.
    if (!isGameContract() && supportForGameInPartnersSuit(ctx)) {
        char level = '5';
        if (isMajorLetter(ctx.lastCallStrain) ||
            (ctx.lastBidStrain <= 'g' && ctx.lastBidStrain == ctx.lastCallStrain &&
             madeJumpShift() && g.combinedPoints >= 12 && ctx.lastCallSuitLength >= 4)) {
            level = '4';
        }
        ctx.raiseAndChoose(level, ctx.lastCallStrain);
        setOurSideGameForcing(0);
        return true;
    }
    // G17 After partner's game or our 3NT.
    if (afterGameOrOurThreeNotrump(ctx)) return true;
    const char theirFirstStrain = theirSavedCallA(kCallStrain);
    // G18 Preference in competition at the three level: pass with a notrump call, longer
    // in partner's suit or 16 points, otherwise our suit.
    if (g.callLevel >= '3' && ctx.lastCallStrain != ctx.lastBidStrain &&
        ourSeatMark() == partnerLetter() && theirFirstStrain != kUnset) {
        if (ctx.lastCallStrain == kNotrumpLetter ||
            ctx.lastBidSuitLength < ctx.lastCallSuitLength || g.bidderHcp >= 16) {
            decidePass(ctx.decided);
        } else {
            ctx.raiseAndChoose(ctx.lastBidStrain);
        }
        return true;
    }
    // G19 In competition below game: 3NT.
    if (g.callLevel <= '3' && theirFirstStrain != kUnset) {
        threeNotrump(ctx);
        return true;
    }
    // G20 Advanced: partner's major over our minor, a flat hand and the first unbid suit
    // stopped: 3NT.
    if (ctx.highSuit == kNoStrain && g.levelAdvanced && g.callLevel <= '3' &&
        ctx.lastBidStrain <= kDiamondLetter && ctx.lastCallLevel <= '3' &&
        isMajorLetter(ctx.lastCallStrain) && ctx.theirStrain == kUnset &&
        ctx.lastCallSuitLength <= 3 && (isBalanced() || notFive422() == 0) &&
        firstUnbidSuitStopped()) {
        threeNotrump(ctx);
        return true;
    }
    return false;
}

}  // namespace

void afterOurTwoNotrumpGroup(MainRulesContext& ctx) {
    if (ctx.savedALevel != '2' || ctx.savedAStrain != kNotrumpLetter || ctx.decided) return;
    if (competitionAndThreeNotrumpRules(ctx)) return;
    if (notrumpAndRaiseRules(ctx)) return;
    gameAndPreferenceRules(ctx);
}
